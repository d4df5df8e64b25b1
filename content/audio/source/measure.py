"""Measurements of mono signals and of stereo ones, shaped (2, samples). Levels are in decibels of full scale."""

import numpy as np
from scipy import ndimage, signal

from synth import RATE, highpass, samples


def decibels(power):
    return 10 * np.log10(power + 1e-12)


def _heard_power(sound, window):
    """Running power, weighted like the ear: less of the deep bass, 4 dB more of the treble."""
    shelf = signal.lfilter(*signal.butter(1, 1700, "highpass", fs=RATE), sound)
    weighted = highpass(np.atleast_2d(sound + 0.58 * shelf), 60)
    return ndimage.uniform_filter1d((weighted**2).mean(axis=0), samples(window), mode="constant")


def loudness(sound):
    """The loudest tenth of a second, which is how a short sound is judged."""
    return decibels(_heard_power(sound, 0.1).max())


def average_loudness(sound):
    """The mean level, leaving rests out."""
    power = _heard_power(sound, 0.4)
    return decibels(power[power > power.max() / 100].mean())


def peak(sound):
    return decibels((sound**2).max())


def edge(sound):
    """The larger of the steps from silence to the first sample and from the last one back."""
    return peak(sound[..., [0, -1]])


def seam(sound):
    """How sharply a loop bends where it joins, against the sharpest bend in the 50 ms around. A click is above 1."""
    reach = samples(0.025)
    joined = np.atleast_2d(np.concatenate([sound[..., -reach:], sound[..., :reach]], axis=-1))
    bends = np.abs(np.diff(joined, 2)).max(axis=0)
    at_seam = [reach - 2, reach - 1]
    return bends[at_seam].max() / max(np.delete(bends, at_seam).max(), 1e-3)


def harshness(sound):
    """The share of the energy above 6 kHz."""
    return (highpass(sound, 6000) ** 2).sum() / (sound**2).sum()
