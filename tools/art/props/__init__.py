"""Objects that several sets draw. Each fills about 100 units square, centred on the origin."""
