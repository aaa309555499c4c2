#!/usr/bin/env python3
"""Makes the program's seven short sounds (resources/Sons/*.wav).

Plain synthesis with the standard library: 22050 Hz, mono, 16-bit PCM, each sound a few
short tones with soft edges so that nothing clicks. Run it again only to change a sound;
the .wav files are committed.
"""
import math
import os
import struct
import sys
import wave

TAXA = 22050


def tom(freq_ini, freq_fim, duracao, volume=0.5, harmonico=0.0):
    """A tone sweeping from freq_ini to freq_fim, with a short attack and a decay."""
    n = int(TAXA * duracao)
    amostras = []
    fase = 0.0
    ataque = max(1, int(TAXA * 0.004))
    for i in range(n):
        t = i / n
        f = freq_ini + (freq_fim - freq_ini) * t
        fase += 2 * math.pi * f / TAXA
        env = min(1.0, i / ataque) * (1.0 - t) ** 1.5
        v = math.sin(fase) + harmonico * math.sin(2 * fase)
        amostras.append(volume * env * v / (1.0 + harmonico))
    return amostras


def silencio(duracao):
    return [0.0] * int(TAXA * duracao)


def gravar(caminho, amostras):
    with wave.open(caminho, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(TAXA)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, a)) * 32000)) for a in amostras))


SONS = {
    # error: two falling notes
    "somerro.wav": tom(520, 500, 0.14, 0.6, 0.3) + silencio(0.03) + tom(390, 370, 0.22, 0.6, 0.3),
    # open: a short rise
    "somabre.wav": tom(480, 880, 0.16, 0.45),
    # change: one soft blip
    "sommuda.wav": tom(700, 700, 0.09, 0.4),
    # exit: a short fall
    "somsair.wav": tom(880, 440, 0.2, 0.45),
    # free: a light two-note chime
    "somlivre.wav": tom(660, 660, 0.1, 0.35) + tom(990, 990, 0.18, 0.35),
    # mouse over: a faint tick
    "Mouseover.wav": tom(1800, 1600, 0.025, 0.15),
    # mouse click: a short click
    "Mouseclick.wav": tom(1200, 900, 0.02, 0.3),
}


def main():
    pasta = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Sons")
    os.makedirs(pasta, exist_ok=True)
    for nome, amostras in SONS.items():
        gravar(os.path.join(pasta, nome), amostras)


if __name__ == "__main__":
    main()
