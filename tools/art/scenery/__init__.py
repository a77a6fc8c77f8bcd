"""Landscapes: what the backgrounds, landmarks, postcards and maps are composed of."""
