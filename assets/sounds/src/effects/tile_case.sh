# A soft landing in the suitcase.
layer thud synth 0.12 sine 240:110 fade l 0.002 0.12 0.115
layer cloth synth 0.05 brownnoise vol 0.5 lowpass 1200 fade h 0.002 0.05 0.045 vol 0.5
layer tick synth 0.06 sine 1175 fade l 0.001 0.06 0.058 vol 0.2 pad 0.02
mix thud cloth tick
