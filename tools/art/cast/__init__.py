"""The characters and keepsakes of the cities, as drawings that the picture sets frame and save."""
