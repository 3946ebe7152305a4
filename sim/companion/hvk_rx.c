/* A stand-in for the host's optional companion renderer, "hvk_rx.dll": only its size matters.
 * Its zero-filled data spans the module offsets the plug-in reads (flag bytes at +0x608D0 and
 * +0x608D8, links at +0x60952 and +0x60AB8), so tests can set them through the module base. */
__declspec(dllexport) unsigned char CompanionState[0x70000];
