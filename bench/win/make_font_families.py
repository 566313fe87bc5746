#!/usr/bin/env python3
"""Writes COUNT copies of one TrueType font, each with its own family name, for the
start-up benchmark, and a registry file that installs them as the system's fonts:
python3 make_font_families.py SOURCE.ttf OUTDIR COUNT REGFILE."""
import struct
import sys
from pathlib import Path


def checksum(data: bytes) -> int:
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF


def name_table(family: str) -> bytes:
    """A 'name' table with Windows Unicode (3, 1, 0x409) records only."""
    records = {1: family, 2: "Regular", 3: family + " Regular", 4: family, 6: family.replace(" ", "")}
    strings = b""
    entries = b""
    for name_id, text in records.items():
        encoded = text.encode("utf-16-be")
        entries += struct.pack(">6H", 3, 1, 0x409, name_id, len(encoded), len(strings))
        strings += encoded
    header = struct.pack(">3H", 0, len(records), 6 + len(entries))
    return header + entries + strings


def renamed(font: bytes, family: str) -> bytes:
    sfnt_version, num_tables = struct.unpack(">IH", font[:6])
    directory = [struct.unpack(">4s3I", font[12 + 16 * i: 28 + 16 * i]) for i in range(num_tables)]
    tables = {tag: font[offset:offset + length] for tag, _, offset, length in directory}
    tables[b"name"] = name_table(family)
    if b"head" in tables:  # the whole-file checksum adjustment is recomputed below
        head = bytearray(tables[b"head"])
        head[8:12] = b"\0\0\0\0"
        tables[b"head"] = bytes(head)

    tags = sorted(tables)
    search = 1
    while search * 2 <= len(tags):
        search *= 2
    entry_selector = search.bit_length() - 1
    out_header = struct.pack(">IHHHH", sfnt_version, len(tags), search * 16, entry_selector,
                             len(tags) * 16 - search * 16)
    offset = 12 + 16 * len(tags)
    entries, body = b"", b""
    for tag in tags:
        data = tables[tag]
        entries += struct.pack(">4s3I", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    whole = bytearray(out_header + entries + body)
    if b"head" in tables:
        head_offset = 12 + 16 * len(tags) + sum(len(tables[t]) + (-len(tables[t]) % 4) for t in tags[:tags.index(b"head")])
        adjustment = (0xB1B0AFBA - checksum(bytes(whole))) & 0xFFFFFFFF
        whole[head_offset + 8: head_offset + 12] = struct.pack(">I", adjustment)
    return bytes(whole)


def main() -> None:
    source, outdir, count, regfile = Path(sys.argv[1]), Path(sys.argv[2]), int(sys.argv[3]), Path(sys.argv[4])
    font = source.read_bytes()
    outdir.mkdir(parents=True, exist_ok=True)
    # Fonts in the Fonts folder count only once they are listed under this key.
    lines = ["REGEDIT4", "", r"[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]"]
    for i in range(count):
        family = f"TwBench Family {i:04d}"
        file_name = f"twbench{i:04d}.ttf"
        (outdir / file_name).write_bytes(renamed(font, family))
        lines.append(f'"{family} (TrueType)"="{file_name}"')
    regfile.write_text("\r\n".join(lines) + "\r\n", encoding="ascii")


if __name__ == "__main__":
    main()
