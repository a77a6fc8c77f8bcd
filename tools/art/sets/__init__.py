"""One module per family of pictures; each has a render() that saves its files."""
