#!/usr/bin/env python3
"""Writes the seed corpus of the xml target (and of markup): the generator
lives beside the markup target, which shares its model."""
import os
import runpy
import sys

runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "markup", "make_seeds.py"),
               run_name="__main__")
