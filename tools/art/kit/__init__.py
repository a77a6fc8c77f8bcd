"""Drawing helpers shared by the picture sets."""
