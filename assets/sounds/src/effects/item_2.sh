# The shuffle: a fluttering swish, like cards riffled together.
layer riffle synth 0.55 pinknoise vol 0.5 bandpass 2600 1.2q tremolo 18 85 fade h 0.03 0.55 0.25
layer sweep synth 0.55 sine 500:900 fade h 0.03 0.55 0.3 vol 0.15
mix riffle sweep
