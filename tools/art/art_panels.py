"""The fourteen panel packages (placeholder while they are drawn)."""
MISSING_NOTES = {}

def build_all(table):
    return []
