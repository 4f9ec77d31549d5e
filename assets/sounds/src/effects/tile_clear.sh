# A tiny glassy tink for each piece of the clear sweep. It plays twenty times a second, so it is
# short, with a soft attack and no noise.
layer tone synth 0.075 sine 1760 fade q 0.004 0.075 0.068
layer ring synth 0.075 sine 3520 fade q 0.004 0.05 0.045 vol 0.15
mix tone ring
