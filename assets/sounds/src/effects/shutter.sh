# The camera takes the flower's photo: a quick shutter and its mechanism.
layer open synth 0.018 whitenoise vol 0.5 bandpass 4000 1.5q fade l 0.0005 0.018 0.017
layer close synth 0.03 pinknoise vol 0.5 bandpass 1800 1.2q fade l 0.0005 0.03 0.028 vol 0.8 pad 0.07
layer gear synth 0.09 sine 300:240 fade l 0.001 0.09 0.085 vol 0.25 pad 0.07
mix open close gear
