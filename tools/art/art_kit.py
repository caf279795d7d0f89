"""The kit package CommonUi1 (placeholder while it is drawn)."""
from art_lib import Package

def build(table):
    pkg = Package("CommonUi1", table)
    pkg.cls("CommonUi1_root", [], behaviour="CommonUi1Root")
    return pkg
