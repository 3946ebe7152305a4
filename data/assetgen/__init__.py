"""Generators of the files shipped in the plug-in's data folder."""

import os

from . import banner, pictures, sounds
from .drawing import png_bytes

PICTURES = {
    "textures/overlay.png": pictures.overlay_atlas,
    "textures/logo.png": pictures.logo,
    "textures/compass.png": pictures.compass,
    "textures/banner.png": banner.banner,
}


def _write(path, data):
    """Replace the file only once its new content is complete."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temp = path + ".part"
    with open(temp, "wb") as out:
        out.write(data)
    os.replace(temp, path)


def build(outdir):
    """Write every asset under outdir; returns the relative paths written."""
    written = []
    for name, make in PICTURES.items():
        _write(os.path.join(outdir, name), png_bytes(make()))
        written.append(name)
    for name, make in sounds.CUES.items():
        _write(os.path.join(outdir, "sounds", name), sounds.wav_file(make()))
        written.append("sounds/" + name)
    return written
