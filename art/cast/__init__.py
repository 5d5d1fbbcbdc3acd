"""The characters, their boards and props, the pick-ups and the chests.

    rig, motion/       the one skeleton, and the clips as poses in an animator's terms
    characters/        heads and bodies to dress, and a function for each character
    boards, chests     models together with their templates and pictures
    items, props       things to pick up or win, and the files made of them
    forms, palette     soft shapes and colours, beyond those of the kit
    pictures, sprites  the rasteriser for portraits, and the particles' pictures

The particle effects (resources/Effects), the props' templates (resources/Props) and the clips of chests and pick-ups
(resources/Clips) are written by hand."""
