# The goal banner slides in: a soft whoosh under a warm chord.
layer whoosh synth 0.7 pinknoise vol 0.5 bandpass 1500 0.8q fade h 0.04 0.7 0.45 vol 0.5
layer c synth 0.9 sine 523.25 fade h 0.04 0.9 0.6 vol 0.35
layer e synth 0.9 sine 659.25 fade h 0.04 0.9 0.6 vol 0.3
layer g synth 0.9 sine 783.99 fade h 0.04 0.9 0.6 vol 0.28
mix whoosh c e g
