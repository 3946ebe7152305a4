"""Checks of the generated data folder: the files the plug-in loads at start-up.

Run from the repository root: python3 -m unittest discover -s tests/assets -v
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(ROOT, "data", "generate_assets.py")

PICTURES = ("textures/overlay.png", "textures/logo.png", "textures/compass.png", "textures/banner.png")
SOUNDS = ("sounds/heli1.wav", "sounds/heli2.wav", "sounds/crowd1.wav")

# Where the overlay and the host page sample the pictures (pixels of a 1024 x 1024 picture).
BANNER_STRIP_ROWS = (149, 298)            # v 0.1455078125 .. 0.291015625
CORNER_IMAGE = (0, 350, 256, 606)          # u 0 .. 0.25, v 0.341796875 .. 0.591796875
BANNER_SOURCE = (0, 170, 1024, 515)        # host-menu picture, left top right bottom


def generate(outdir):
    # -I: no user site packages or environment, only what the distribution installed
    return subprocess.run([sys.executable, "-I", GENERATOR, outdir],
                          capture_output=True, text=True, timeout=120)


class Png:
    """Just enough of a PNG decoder for 8-bit RGBA, non-interlaced pictures."""

    def __init__(self, data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("no PNG signature")
        pos, chunks = 8, []
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
            if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
                raise ValueError("bad CRC in %r" % kind)
            chunks.append((kind, body))
            pos += 12 + length
        if chunks[0][0] != b"IHDR" or chunks[-1][0] != b"IEND":
            raise ValueError("IHDR must come first and IEND last")
        (self.width, self.height, self.depth, self.color_type, self.compression, self.filter,
         self.interlace) = struct.unpack(">IIBBBBB", chunks[0][1])
        self.raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
        self.rows = []
        if self.raw_size_ok():
            prior = bytes(4 * self.width)
            for y in range(self.height):
                prior = self._unfilter(y, prior)
                self.rows.append(prior)

    def raw_size_ok(self):
        return len(self.raw) == self.height * (1 + 4 * self.width)

    def _unfilter(self, y, prior):
        stride = 4 * self.width
        start = y * (stride + 1)
        kind, line = self.raw[start], bytearray(self.raw[start + 1:start + 1 + stride])
        if kind == 0:
            return bytes(line)
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prior[i]
            c = prior[i - 4] if i >= 4 else 0
            if kind == 1:
                pred = a
            elif kind == 2:
                pred = b
            elif kind == 3:
                pred = (a + b) // 2
            else:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else b if pb <= pc else c
            line[i] = (line[i] + pred) & 0xFF
        return bytes(line)

    def alpha(self, x, y):
        return self.rows[y][4 * x + 3]

    def pixel(self, x, y):
        return tuple(self.rows[y][4 * x:4 * x + 4])

    def opaque_share(self, left, top, right, bottom, threshold=128):
        hits = sum(1 for y in range(top, bottom) for a in self.rows[y][4 * left + 3:4 * right:4] if a >= threshold)
        return hits / float((right - left) * (bottom - top))


class Wav:
    """RIFF/WAVE reader that checks every header field instead of trusting the wave module."""

    def __init__(self, data):
        if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
            raise ValueError("not RIFF/WAVE")
        self.riff_size, = struct.unpack("<I", data[4:8])
        self.file_size = len(data)
        pos, self.fmt, self.frames = 12, None, None
        while pos + 8 <= len(data):
            kind, size = struct.unpack("<4sI", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + size]
            if kind == b"fmt ":
                self.fmt = struct.unpack("<HHIIHH", body[:16])
            elif kind == b"data":
                self.data_size, self.frames = size, body
            pos += 8 + size + (size & 1)
        (self.format, self.channels, self.rate, self.byte_rate, self.block_align,
         self.bits) = self.fmt
        count = len(self.frames) // 2
        samples = struct.unpack("<%dh" % count, self.frames[:2 * count])
        self.samples = samples[::self.channels]  # first channel is enough for the checks


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values))


def rotor_beat(samples, rate):
    """Strongest periodicity of the loudness envelope between 8 and 25 beats per second,
    as (correlation, beats per second), with the slow swells removed first."""
    hop = rate // 441
    env = [sum(abs(v) for v in samples[i:i + hop]) / hop for i in range(0, len(samples) - hop + 1, hop)]
    n, half = len(env), 22
    window = sum(env[j % n] for j in range(-half, half + 1))
    detrended = []
    for i in range(n):
        detrended.append(env[i] - window / (2 * half + 1))
        window += env[(i + half + 1) % n] - env[(i - half) % n]
    var = sum(v * v for v in detrended)
    frames_per_second = rate / hop
    best = (0.0, 0.0)
    for lag in range(int(frames_per_second / 25), int(frames_per_second / 8) + 1):
        c = sum(detrended[i] * detrended[(i + lag) % n] for i in range(n)) / var
        best = max(best, (c, frames_per_second / lag))
    return best


class GeneratedAssets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="orvo-assets-")
        cls.run_result = generate(cls.folder)
        cls.files = {}
        for name in PICTURES + SOUNDS:
            path = os.path.join(cls.folder, name)
            if os.path.exists(path):
                with open(path, "rb") as f:
                    cls.files[name] = f.read()
        cls.png = {}
        for name in PICTURES:
            if name in cls.files:
                cls.png[name] = Png(cls.files[name])
        cls.wav = {name: Wav(cls.files[name]) for name in SOUNDS if name in cls.files}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def test_generator_writes_every_file_and_nothing_else(self):
        self.assertEqual(self.run_result.returncode, 0, self.run_result.stderr)
        written = sorted(os.path.relpath(os.path.join(d, f), self.folder).replace(os.sep, "/")
                         for d, _, names in os.walk(self.folder) for f in names)
        self.assertEqual(written, sorted(PICTURES + SOUNDS))

    def test_pictures_are_8_bit_rgba_of_the_expected_size(self):
        expected = {
            "textures/overlay.png": (1024, 1024),
            "textures/logo.png": (256, 256),
            "textures/compass.png": (512, 512),
            "textures/banner.png": (1024, 1024),
        }
        for name, (width, height) in expected.items():
            with self.subTest(name):
                png = self.png[name]
                self.assertEqual((png.width, png.height), (width, height))
                self.assertEqual((png.depth, png.color_type), (8, 6), "8-bit RGBA")
                self.assertEqual((png.compression, png.filter, png.interlace), (0, 0, 0))
                self.assertTrue(png.raw_size_ok(), "decompressed size matches the header")

    def test_atlas_fills_the_banner_strip_and_corner_image_and_nothing_else(self):
        png = self.png["textures/overlay.png"]
        top, bottom = BANNER_STRIP_ROWS
        self.assertGreater(png.opaque_share(0, top, 1024, bottom), 0.9)
        # the strip is drawn from u 0 to 1, so both of its ends carry the picture
        self.assertGreater(png.opaque_share(0, top, 32, bottom), 0.5)
        self.assertGreater(png.opaque_share(992, top, 1024, bottom), 0.5)
        self.assertGreater(png.opaque_share(*CORNER_IMAGE), 0.6)
        # Filtering reads texels beside a rectangle: they must stay clear.
        left, ctop, right, cbottom = CORNER_IMAGE
        stray = []
        for y, row in enumerate(png.rows):
            if top <= y < bottom:
                continue
            outside = row[4 * right + 3::4] if ctop <= y < cbottom else row[3::4]
            if any(outside):
                stray.append(y)
        self.assertEqual(stray, [], "rows with texels outside the sampled rectangles")

    def test_banner_picture_holds_a_detailed_source_rectangle(self):
        png = self.png["textures/banner.png"]
        left, top, right, bottom = BANNER_SOURCE
        self.assertLessEqual(right, png.width)
        self.assertLessEqual(bottom, png.height)
        self.assertGreater(png.opaque_share(left, top, right, bottom), 0.97)
        colours = {png.rows[y][i:i + 3] for y in range(top, bottom, 3) for i in range(4 * left, 4 * right, 12)}
        self.assertGreater(len(colours), 2000, "a picture, not a flat placeholder")

    def test_round_pictures_sit_on_transparent_corners(self):
        for name in ("textures/compass.png", "textures/logo.png"):
            with self.subTest(name):
                png = self.png[name]
                last = png.width - 1
                for x, y in ((0, 0), (last, 0), (0, last), (last, last)):
                    self.assertEqual(png.alpha(x, y), 0)
                self.assertGreater(png.alpha(png.width // 2, png.height // 2), 0)

    def test_compass_arrow_points_to_the_top_edge(self):
        png = self.png["textures/compass.png"]
        weight = sx = sy = 0.0
        for y in range(png.height):
            for x in range(png.width):
                r, g, b, a = png.pixel(x, y)
                if a > 128 and r > g + 60 and r > b + 60:  # the red arrowhead
                    weight += 1
                    sx += x
                    sy += y
        self.assertGreater(weight, 2000)
        self.assertLess(abs(sx / weight - 255.5), 4.0, "on the vertical axis")
        self.assertLess(sy / weight, png.height * 0.3, "in the top part")
        column = [png.alpha(256, y) >= 128 for y in range(png.height)]
        self.assertGreater(sum(column[:256]), sum(column[256:]))

    def test_sounds_are_16_bit_pcm_with_consistent_headers(self):
        for name, wav in self.wav.items():
            with self.subTest(name):
                self.assertEqual(wav.riff_size, wav.file_size - 8)
                self.assertEqual(wav.format, 1, "PCM")
                self.assertIn(wav.channels, (1, 2))
                self.assertIn(wav.rate, (22050, 44100))
                self.assertEqual(wav.bits, 16)
                self.assertEqual(wav.block_align, 2 * wav.channels)
                self.assertEqual(wav.byte_rate, wav.rate * wav.block_align)
                self.assertEqual(wav.data_size, len(wav.frames))
                self.assertEqual(wav.data_size % wav.block_align, 0)
                seconds = wav.data_size / wav.byte_rate
                self.assertTrue(2.0 <= seconds <= 10.0, seconds)

    def test_sounds_loop_without_a_click_or_a_level_jump(self):
        for name, wav in self.wav.items():
            with self.subTest(name):
                x = wav.samples
                steps = rms([b - a for a, b in zip(x, x[1:])])
                self.assertLessEqual(abs(x[0] - x[-1]), 3.0 * steps, "jump across the seam")
                level = rms(x)
                window = wav.rate // 20
                self.assertGreater(rms(x[:window]), 0.3 * level, "faded-in head")
                self.assertGreater(rms(x[-window:]), 0.3 * level, "faded-out tail")
                self.assertLess(max(abs(v) for v in x), 32767, "clipped")

    def test_helicopters_beat_at_a_rotor_rate_and_the_crowd_does_not(self):
        beats = {name: rotor_beat(wav.samples, wav.rate) for name, wav in self.wav.items()}
        for name in ("sounds/heli1.wav", "sounds/heli2.wav"):
            with self.subTest(name):
                self.assertGreater(beats[name][0], 0.25, beats[name])
        self.assertNotAlmostEqual(beats["sounds/heli1.wav"][1], beats["sounds/heli2.wav"][1], delta=1.0)
        self.assertLess(beats["sounds/crowd1.wav"][0], 0.15, beats["sounds/crowd1.wav"])

    @unittest.skipUnless(shutil.which("sox"), "sox is not installed")
    def test_sox_reads_the_sounds(self):
        for name in SOUNDS:
            with self.subTest(name):
                info = subprocess.run(["sox", "--i", os.path.join(self.folder, name)],
                                      capture_output=True, text=True, timeout=30)
                self.assertEqual(info.returncode, 0, info.stderr)
                self.assertIn("16-bit Signed Integer PCM", info.stdout)

    def test_a_second_run_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory(prefix="orvo-assets-again-") as again:
            self.assertEqual(generate(again).returncode, 0)
            for name in PICTURES + SOUNDS:
                with self.subTest(name), open(os.path.join(again, name), "rb") as f:
                    self.assertEqual(f.read(), self.files[name])


class CommandLine(unittest.TestCase):
    def test_without_an_output_folder_it_prints_usage_and_fails(self):
        result = subprocess.run([sys.executable, GENERATOR], capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 2)
        self.assertIn("usage", result.stderr)


if __name__ == "__main__":
    unittest.main()
