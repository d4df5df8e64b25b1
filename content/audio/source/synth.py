"""Building blocks for the recipes.

A signal is a NumPy array of samples at RATE; times are in seconds and pitches in hertz.
A contour is a number, or a list of numbers that is glided through at an even pace.
"""

import zlib

import numpy as np
from scipy import interpolate, signal

RATE = 44100

# The first three resonances of a small throat.
VOWELS = {
    "a": (850, 1350, 2800),
    "e": (580, 1950, 2750),
    "i": (340, 2400, 3100),
    "o": (520, 920, 2650),
    "u": (350, 780, 2450),
    "m": (260, 600, 1100),
}

_random = np.random.default_rng(0)


def seed(name):
    """Restarts the random numbers, so that a clip depends on nothing but its own name."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def note(name):
    """The pitch of a natural note such as "C5"."""
    semitone = "C D EF G A B".index(name[0]) + 12 * (int(name[1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def glide(seconds, contour):
    """A contour as one value for each sample."""
    if np.isscalar(contour):
        return np.full(samples(seconds), float(contour))
    curve = interpolate.PchipInterpolator(np.linspace(0, 1, len(contour)), contour)
    return curve(np.linspace(0, 1, samples(seconds)))


# Envelopes


def fade(sound, rise, fall):
    """Eases a signal in and out."""
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(1, time / rise) * np.minimum(1, time[::-1] / fall)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def struck(sound, rise=0.002):
    """A sharp attack that dies away over the signal's length."""
    return fade(sound * np.exp(-np.linspace(0, 5.5, len(sound))), rise, len(sound) / RATE / 5)


def shaped(sound, levels):
    """A signal whose level follows a contour."""
    return sound * glide(len(sound) / RATE, levels)


def flutter(sound, rate, depth):
    """Tremolo: a purr when slow, a rasp when fast."""
    return sound * (1 - depth * np.sin(np.pi * rate * np.arange(len(sound)) / RATE) ** 2)


# Sources


def _phase(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def tone(seconds, pitch, harmonics=(1,)):
    phase = _phase(glide(seconds, pitch))
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def noise(seconds, low, high):
    """A soft-edged band of noise. It is periodic, so it also loops as it is."""
    count = samples(seconds)
    hertz = np.fft.rfftfreq(count, 1 / RATE) + 1e-3
    band = 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6))
    sound = np.fft.irfft(np.fft.rfft(_random.standard_normal(count)) * band, count)
    return sound / (3 * sound.std())


def wind(seconds, centre, octaves=0.6):
    """Noise in a band whose centre follows a contour."""
    hertz, times, spectrum = signal.stft(_random.standard_normal(samples(seconds)), RATE, nperseg=1024)
    centres = np.interp(times, clock(seconds), glide(seconds, centre))
    distance = np.log2((hertz[:, None] + 1) / centres) / octaves
    band = np.exp(-(distance**2) / 2) / np.sqrt(hertz[:, None] + 100)
    sound = signal.istft(spectrum * band, RATE)[1][: samples(seconds)]
    return sound / (3 * sound.std())


def ring(seconds, pitch, modes):
    """A struck body. Each mode is (pitch ratio, level, share of the length that it rings for)."""
    return mix(*[(0, level, struck(tone(seconds * life, pitch * ratio), 0.001)) for ratio, level, life in modes])


def wood(pitch, seconds=0.1):
    return ring(seconds, pitch, [(1, 1, 1), (2.4, 0.4, 0.5), (4.1, 0.15, 0.25)])


def marimba(pitch, seconds=0.4):
    return ring(seconds, pitch, [(1, 1, 1), (2, 0.12, 0.6), (4, 0.3, 0.3)])


def bell(pitch, seconds=0.7):
    return ring(seconds, pitch, [(1, 1, 1), (1.003, 0.25, 0.9), (2, 0.25, 0.6), (3.01, 0.1, 0.3)])


def bubble(pitch, seconds=0.08):
    """A bubble rings higher as it nears the surface."""
    return struck(tone(seconds, [pitch, pitch * 1.5, pitch * 2.3]))


def voice(seconds, pitch, vowels, size=1.0, vibrato=0.01, rasp=0.0):
    """One syllable that moves through `vowels`. A larger `size` is a larger, darker throat."""
    pitches = glide(seconds, pitch) * (1 + vibrato * np.sin(2 * np.pi * 7 * clock(seconds)))
    pitches *= 1 + 0.015 * noise(seconds, 8, 50)
    phase = _phase(pitches)
    mouth = [VOWELS[vowel] for vowel in (vowels * 2 if len(vowels) == 1 else vowels)]
    formants = [glide(seconds, path) / size for path in zip(*mouth)]
    sound = np.zeros_like(phase)
    for number in range(1, int(6000 / pitches.max()) + 1):
        resonance = sum(
            level / (1 + ((number * pitches - centre) / width) ** 2)
            for centre, level, width in zip(formants, (1, 0.7, 0.3), (130, 170, 240))
        )
        sound += (resonance + 0.25 * (number == 1)) * np.sin(number * phase) / number**0.6
    sound = flutter(sound / np.abs(sound).max(), 42 / size, rasp)
    return fade(sound, min(0.025, seconds / 5), seconds * 0.4)


# Arranging


def mix(*layers):
    """Adds up layers of (start, level, signal)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[samples(start) : samples(start) + len(sound)] += level * sound
    return total


def run(instrument, notes, step):
    """Plays notes such as "C5 E5 G5" one after another."""
    return mix(*[(index * step, 1, instrument(note(name))) for index, name in enumerate(notes.split())])


def scatter(seconds, count, grain, last=0.25):
    """Strews the results of `grain()` over a time, their level falling to `last`."""
    places = (np.arange(count) + _random.random(count)) / count
    return mix(*[(place * seconds, between(0.5, 1) * last**place, grain()) for place in places])


def bubbles(seconds, count, low, high):
    return scatter(seconds, count, lambda: bubble(between(low, high), between(0.05, 0.11)))


def fold(sound, seconds):
    """Makes a loop by laying whatever rings past its end over its start."""
    count = samples(seconds)
    return np.pad(sound, (0, -len(sound) % count)).reshape(-1, count).sum(axis=0)


# Processing


def lowpass(sound, hertz):
    return signal.sosfilt(signal.butter(2, hertz, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, hertz):
    return signal.sosfilt(signal.butter(2, hertz, "highpass", fs=RATE, output="sos"), sound)


def reverb(sound, seconds, wet):
    """Adds a room that takes `seconds` to fall silent, its treble first."""
    room = mix((0.015, 1, struck(noise(seconds, 200, 2200), 0.01)), (0.012, 0.6, struck(noise(seconds / 2, 2000, 6000))))
    room /= np.linalg.norm(room)
    return mix((0, 1, sound), (0, wet / 2, signal.fftconvolve(sound, room)))
