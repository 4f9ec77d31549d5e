# A soft, round pop for every button.
layer body synth 0.06 sine 950:620 fade p 0.0015 0.06 0.055
layer air synth 0.012 pinknoise vol 0.5 lowpass 2500 fade h 0.001 0.012 0.01 vol 0.25
mix body air
