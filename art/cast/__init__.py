"""The characters, their boards and props, the pick-ups and the chests."""
