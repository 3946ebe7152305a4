"""Ambient loops for the trackside and helicopter shots.

The host plays them with the system's looping playback, so each file must run from its last
sample into its first without a click. Every part is built periodic over the loop: events
(blade passes, syllables, claps) wrap around the end, tones have a whole number of cycles in
the loop, and filters run over the loop's tail first so their state at the start is the state
at the end.
"""

import io
import math
import random
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


# --- filters -------------------------------------------------------------------------------

def _biquad(x, coeffs, warm):
    """Direct form I over a periodic signal: the last `warm` samples prime the state."""
    b0, b1, b2, a1, a2 = coeffs
    x1 = x2 = y1 = y2 = 0.0
    for v in x[len(x) - warm:]:
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def _design(kind, freq, q):
    """Audio-EQ-cookbook coefficients, normalised by a0."""
    w = TAU * freq / RATE
    cw, alpha = math.cos(w), math.sin(w) / (2.0 * q)
    if kind == "low":
        b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
    elif kind == "high":
        b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
    else:  # band, 0 dB at the centre
        b = (alpha, 0.0, -alpha)
    a0 = 1 + alpha
    return b[0] / a0, b[1] / a0, b[2] / a0, -2 * cw / a0, (1 - alpha) / a0


def lowpass(x, freq, q=0.707, warm=4096):
    return _biquad(x, _design("low", freq, q), warm)


def highpass(x, freq, q=0.707, warm=4096):
    return _biquad(x, _design("high", freq, q), warm)


def bandpass(x, freq, q, warm=4096):
    return _biquad(x, _design("band", freq, q), warm)


# --- building blocks -----------------------------------------------------------------------

def _noise(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def _add_wrapped(out, start, shape, gain):
    """Add an event into a loop, wrapping its tail over the end."""
    n = len(out)
    start %= n
    head = min(len(shape), n - start)
    for j in range(head):
        out[start + j] += shape[j] * gain
    for j in range(head, len(shape)):
        out[(start + j) % n] += shape[j] * gain


def _sines(n, partials):
    """Sum of (frequency, amplitude, phase) partials, each snapped to the loop, read from one
    table of a single cycle over the loop."""
    sin_table = [math.sin(TAU * j / n) for j in range(n)]
    cos_table = sin_table[n // 4:] + sin_table[:n // 4] if n % 4 == 0 else [math.cos(TAU * j / n) for j in range(n)]
    out = [0.0] * n
    for freq, amp, phase in partials:
        cycles = max(1, round(freq * n / RATE))
        a, b = amp * math.cos(phase), amp * math.sin(phase)
        out = [o + a * sin_table[j] + b * cos_table[j]
               for o, j in zip(out, ((cycles * i) % n for i in range(n)))]
    return out


class _SlowCurve:
    """A smooth periodic random curve through `knots` random values spread over the loop;
    read at single samples (cheap) or as a whole."""

    def __init__(self, rng, n, knots, low=0.0, high=1.0):
        self.values = [rng.uniform(low, high) for _ in range(knots)]
        self.span = n / knots
        self.n = n

    def __call__(self, i):
        p = (i % self.n) / self.span
        k = int(p)
        w = (1.0 - math.cos((p - k) * math.pi)) / 2.0
        a, b = self.values[k % len(self.values)], self.values[(k + 1) % len(self.values)]
        return a + (b - a) * w

    def samples(self):
        return [self(i) for i in range(self.n)]


def _unit_rms(x):
    level = math.sqrt(sum(v * v for v in x) / len(x)) or 1.0
    return [v / level for v in x]


def _normalise(x, peak):
    top = max(abs(v) for v in x) or 1.0
    return [v * peak / top for v in x]


# --- helicopters ---------------------------------------------------------------------------

def helicopter(seed, blade_period, blade_passes, distance):
    """Rotor loop: one slap-and-thump per blade pass over rotor wash, a turbine whine and the
    tail rotor's buzz. The loop is a whole number of blade passes. distance 0 = overhead,
    1 = far: further away the crack and the whine are filtered off and an echo trails."""
    rng = random.Random(seed)
    n = blade_period * blade_passes

    # Blade passes: a sharp attack and a decay, the two blades a little unequal.
    attack = 24 + int(30 * distance)
    decay = RATE * (0.018 + 0.02 * distance)
    shape = [0.0] * int(decay * 7)
    for j in range(len(shape)):
        rise = math.sin(0.5 * math.pi * min(1.0, j / attack)) ** 2
        shape[j] = rise * math.exp(-max(0, j - attack) / decay)
    thump_freq = 62.0 - 12.0 * distance
    thump = [math.sin(TAU * thump_freq * j / RATE) * math.exp(-j / (RATE * 0.045)) for j in range(int(RATE * 0.25))]
    env = [0.0] * n
    body = [0.0] * n
    for k in range(blade_passes):
        gain = (1.0 if k % 2 == 0 else 0.78) * (1.0 + 0.06 * rng.gauss(0.0, 1.0))
        start = k * blade_period + rng.randint(-6, 6)
        _add_wrapped(env, start, shape, gain)
        _add_wrapped(body, start, thump, gain)

    hiss = _noise(rng, n)
    crack = bandpass(hiss, 1100.0 - 700.0 * distance, 0.6)
    wash = lowpass(lowpass(_noise(rng, n), 320.0), 320.0)
    whine_freq = 1480.0 + 260.0 * rng.random()
    whine = _sines(n, [(whine_freq, 1.0, 0.3), (whine_freq * 2.0, 0.35, 1.1), (whine_freq * 0.5, 0.25, 2.0)])
    tail_freq = 5.3 * RATE / blade_period
    tail = _sines(n, [(tail_freq * h, 1.0 / h, h * 0.7) for h in range(1, 7)])
    sway = _SlowCurve(rng, n, 3, 0.8, 1.0).samples()

    slap_gain = 1.0 - 0.55 * distance
    whine_gain = 0.05 * (1.0 - 0.8 * distance)
    out = [0.0] * n
    for i in range(n):
        e = env[i]
        out[i] = sway[i] * (crack[i] * e * slap_gain * 1.4
                            + body[i] * 0.9
                            + wash[i] * (2.2 + 2.6 * e)
                            + whine[i] * whine_gain * (0.85 + 0.3 * e)
                            + tail[i] * 0.05)
    if distance > 0.0:
        out = lowpass(out, 2600.0 - 1900.0 * distance)
        delay = 3 * blade_period  # a slope's echo in step with the rotor keeps the beat clear
        echo = out[:]
        for i in range(n):
            out[i] += 0.28 * distance * echo[i - delay]
    return _normalise(highpass(out, 28.0), 0.72)


# --- crowd ---------------------------------------------------------------------------------

def crowd(seed, seconds):
    """Spectators at a stage: many voices chatting (voiced pulses through vowel formants,
    syllable and phrase rhythms), two swells of cheering with applause, a whistle."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    swell = [0.0] * n
    for centre, width in ((0.3, 0.11), (0.78, 0.07)):
        for i in range(n):
            d = ((i / n - centre + 0.5) % 1.0) - 0.5
            swell[i] += math.exp(-(d / width) ** 2)

    vowels = ((720.0, 1240.0), (480.0, 1850.0), (400.0, 950.0))
    excitation = [[0.0] * n for _ in vowels]
    for v in range(44):
        cheering = v >= 30
        f0 = rng.uniform(210.0, 380.0) if cheering else rng.choice((rng.uniform(95.0, 150.0), rng.uniform(175.0, 260.0)))
        level = rng.uniform(0.35, 1.0)
        syllables = _SlowCurve(rng, n, int(seconds * rng.uniform(2.5, 5.5)), -0.7, 1.0)
        phrases = _SlowCurve(rng, n, int(seconds * rng.uniform(0.6, 1.2)), -0.4, 1.0)
        drift = _SlowCurve(rng, n, int(seconds * 2), 0.9, 1.12)
        target = excitation[rng.randrange(len(vowels))]
        # Glottal pulses, their spacing scaled so that the train closes on itself.
        periods = []
        total = 0.0
        while total < n:
            p = RATE / (f0 * drift(int(total)) * (1.0 + 0.015 * rng.gauss(0.0, 1.0)))
            periods.append(p)
            total += p
        fit = n / total
        pos = 0.0
        for p in periods:
            i = int(pos) % n
            if cheering:
                amp = swell[i] * (0.5 + 0.5 * max(syllables(i), 0.0))
            else:
                amp = max(syllables(i), 0.0) * max(phrases(i), 0.0) * (1.0 - 0.4 * min(swell[i], 1.0))
            if amp > 0.0:
                target[i] += level * amp
            pos += p * fit

    voices = [0.0] * n
    for (f1, f2), ex in zip(vowels, excitation):
        shaped = lowpass(ex, 1300.0, 0.6)
        a = bandpass(shaped, f1, 2.8)
        b = bandpass(shaped, f2, 4.0)
        for i in range(n):
            voices[i] += a[i] + 0.9 * b[i]
    voices = _unit_rms(voices)

    # Breath and sibilance of the crowd, louder in the swells.
    air = _unit_rms(bandpass(_noise(rng, n), 1300.0, 0.5))
    for i in range(n):
        voices[i] += air[i] * (0.12 + 0.4 * swell[i])

    # Applause in the swells: short bursts, denser at the peak.
    burst = [rng.uniform(-1.0, 1.0) * math.exp(-j / 45.0) for j in range(300)]
    clap = _biquad(burst, _design("band", 1700.0, 0.9), 0)
    clap = [v / max(abs(c) for c in clap) for v in clap]
    for i in range(0, n, 40):
        if rng.random() < 0.55 * min(swell[i], 1.0):
            _add_wrapped(voices, i + rng.randrange(40), clap, rng.uniform(0.5, 1.6))

    # One two-finger whistle on the first swell.
    start = int(n * 0.26)
    length = int(RATE * 0.75)
    phase = 0.0
    whistle = []
    for j in range(length):
        f = 2300.0 + 700.0 * math.sin(math.pi * j / length) ** 0.5
        phase += TAU * f / RATE
        whistle.append(math.sin(phase) * math.sin(math.pi * j / length) ** 2)
    _add_wrapped(voices, start, whistle, 0.9)

    return _normalise(highpass(voices, 120.0), 0.6)


# --- files ---------------------------------------------------------------------------------

def wav_file(samples):
    """A 16-bit mono PCM WAV file."""
    frames = struct.pack("<%dh" % len(samples),
                         *(max(-32767, min(32767, int(round(v * 32767.0)))) for v in samples))
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return out.getvalue()


# Blade periods in samples: 1400 is a 15.75 Hz blade rate (a light two-blade rotor close by),
# 1764 is 12.5 Hz (a larger rotor, further off).
CUES = {
    "heli1.wav": lambda: helicopter(seed=11, blade_period=1400, blade_passes=48, distance=0.0),
    "heli2.wav": lambda: helicopter(seed=12, blade_period=1764, blade_passes=40, distance=0.7),
    "crowd1.wav": lambda: crowd(seed=13, seconds=6.0),
}
