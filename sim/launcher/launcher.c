/* The replacement host's executable: nothing but the host image. Its one zero-filled section
 * spans base+0x4000 to base+0x1304000, so every host address the plug-in knows is writable
 * memory here, and no code of its own sits at those offsets. The host's logic lives in the DLL
 * named by the first argument, whose export SimMain receives the rest of the command line. */
#include <windows.h>

/* Exported so the host logic can tell it runs inside the launcher. */
__declspec(dllexport) unsigned char OrvoHostImage[0x1300000];

typedef int (*SimMainFunction)(const char* arguments);

static const char* SkipToken(const char* p)
{
    if (*p == '"') {
        ++p;
        while (*p && *p != '"') ++p;
        if (*p == '"') ++p;
    } else {
        while (*p && *p != ' ' && *p != '\t') ++p;
    }
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

static void Say(const char* text)
{
    DWORD written = 0;
    DWORD length = 0;
    while (text[length]) ++length;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, length, &written, NULL);
}

void Entry(void)
{
    char dll[MAX_PATH];
    const char* arguments = SkipToken(GetCommandLineA());
    const char* end = SkipToken(arguments);
    int length = 0;
    const char* p = arguments;
    if (*p == '"') ++p;
    while (p < end && *p != '"' && *p != ' ' && *p != '\t' && length < MAX_PATH - 1) dll[length++] = *p++;
    dll[length] = 0;
    OrvoHostImage[0] = 0; /* keeps the section referenced */

    HMODULE module = length ? LoadLibraryA(dll) : NULL;
    if (!module) {
        Say("orvo_host: usage: orvo_host.exe <host logic dll> [arguments]\n");
        ExitProcess(3);
    }
    SimMainFunction simMain = (SimMainFunction)(void*)GetProcAddress(module, "SimMain");
    if (!simMain) {
        Say("orvo_host: the host logic dll has no SimMain\n");
        ExitProcess(3);
    }
    ExitProcess((UINT)simMain(end));
}
