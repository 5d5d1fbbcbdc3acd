"""The clips that every character and every board plays."""
