"""The five houses that the player builds, one module each.

A house is modelled on a lawn whose top is y = 0 and faces -z. The main menu's camera looks at it from 19.5 units away
and 2.7 up, and sees about x = -4 to 4 and y = 0 to 6 between the buttons."""
