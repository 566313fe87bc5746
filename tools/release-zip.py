#!/usr/bin/env python3
"""Writes a zip whose bytes depend only on its entries: the given order, one fixed time for
every entry (the commit's), fixed attributes, fixed compression.

Usage: release-zip.py OUTPUT.zip EPOCH NAME=PATH...
NAME is the entry's name in the zip (UTF-8, flagged as such), PATH the file it holds.
"""
import sys
import time
import zipfile

# The earliest time a zip entry can carry.
ZIP_EPOCH = (1980, 1, 1, 0, 0, 0)
# Made on Unix, a plain file readable by all (rw-r--r--), with Windows' archive bit: marked as
# made on MS-DOS, Info-ZIP's unzip would read the Chinese name as code page 437 despite its
# UTF-8 flag; Windows and 7-Zip go by the flag whatever the mark.
MADE_ON_UNIX = 3
PLAIN_FILE_ATTRIBUTES = (0o100644 << 16) | 0x20


def main(output, epoch, entries):
    stamp = max(ZIP_EPOCH, time.gmtime(int(epoch))[:6])
    with zipfile.ZipFile(output, "w") as archive:
        for entry in entries:
            name, path = entry.split("=", 1)
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = MADE_ON_UNIX
            info.external_attr = PLAIN_FILE_ATTRIBUTES
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                archive.writestr(info, source.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
