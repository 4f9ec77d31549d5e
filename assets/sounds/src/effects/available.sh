# An item can be used now: a quick upward whoop that lands on a bell.
layer whoop synth 0.09 sine 700:1500 fade h 0.003 0.09 0.04 vol 0.6
bell ping 1568 0.32 0.07
mix whoop ping
