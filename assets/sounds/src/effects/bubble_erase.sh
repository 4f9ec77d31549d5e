# Bubble wrap pops open.
layer bloop synth 0.04 sine 450:1500 fade h 0.001 0.04 0.03
layer pop synth 0.012 whitenoise vol 0.5 bandpass 3000 1q fade l 0.0005 0.012 0.011 vol 0.5
layer pop2 synth 0.01 whitenoise vol 0.5 bandpass 3800 1q fade l 0.0005 0.01 0.009 vol 0.3 pad 0.055
layer bloop2 synth 0.03 sine 700:1900 fade h 0.001 0.03 0.025 vol 0.5 pad 0.055
mix bloop pop pop2 bloop2
