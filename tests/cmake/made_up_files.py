"""Small made-up source files in a folder of their own, for the build scripts' tests."""
import contextlib
import os
import tempfile


@contextlib.contextmanager
def written(files):
    """Writes the files (name: text, a name may hold folders) into a new folder; gives the folder
    and their paths."""
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for name, text in files.items():
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(text)
            paths.append(path)
        yield folder, paths
