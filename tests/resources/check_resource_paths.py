#!/usr/bin/env python3
"""Fails when two .qrc files claim the same resource path: only one of the
pictures would be used at run time, and which one is left to chance."""
import collections
import pathlib
import sys
import xml.etree.ElementTree as ET

root = pathlib.Path(sys.argv[1])
claims = collections.defaultdict(set)
for qrc in root.rglob('*.qrc'):
    if 'build' in qrc.relative_to(root).parts[0]:
        continue
    for resource in ET.parse(qrc).getroot().iter('qresource'):
        prefix = resource.get('prefix', '/').rstrip('/')
        for entry in resource.iter('file'):
            claims[prefix + '/' + (entry.get('alias') or entry.text)].add(str(qrc.relative_to(root)))

clashes = {path: files for path, files in claims.items() if len(files) > 1}
for path, files in sorted(clashes.items()):
    print(f'{path} is claimed by {", ".join(sorted(files))}')
print(f'{len(claims)} resource paths, {len(clashes)} claimed twice')
sys.exit(1 if clashes else 0)
