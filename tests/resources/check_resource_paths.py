#!/usr/bin/env python3
"""Checks the compiled-in resources against each other and against the code.

- No two .qrc files may claim the same resource path: only one picture would
  be used at run time, and which one is left to chance.
- Every file path the code, the forms or the QML name under ":/" or "qrc:/"
  must be claimed by some .qrc file (those generated in the build folder
  included), or the program shows a blank picture.

Usage: check_resource_paths.py <source folder> <build folder>
"""
import collections
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

source = pathlib.Path(sys.argv[1])
build = pathlib.Path(sys.argv[2])

claims = collections.defaultdict(set)
qrc_files = [q for q in source.rglob('*.qrc') if not q.relative_to(source).parts[0].startswith('build')]
qrc_files += list(build.rglob('*.qrc'))
for qrc in qrc_files:
    for resource in ET.parse(qrc).getroot().iter('qresource'):
        prefix = resource.get('prefix', '/').rstrip('/')
        for entry in resource.iter('file'):
            claims[prefix + '/' + (entry.get('alias') or entry.text)].add(str(qrc))

problems = 0
for path, files in sorted(claims.items()):
    if len(files) > 1:
        problems += 1
        print(f'{path} is claimed by {", ".join(sorted(files))}')

reference = re.compile(r'(?:qrc)?:(/[A-Za-z0-9_./-]+\.(?:svg|png|jpg|ico|qss|obj|mtl|ttf|qml|json))')
code_dirs = ['services', 'shell', 'link', 'commands', 'catalogue', 'form', 'config', 'monitor', 'fuel', 'can',
             'scripts', 'history', 'online', 'resources', 'tools']
for folder in code_dirs:
    for file in (source / folder).rglob('*'):
        if file.suffix not in ('.cpp', '.h', '.ui', '.qml'):
            continue
        for path in sorted(set(reference.findall(file.read_text(encoding='utf-8', errors='replace')))):
            if path not in claims:
                problems += 1
                print(f'{file.relative_to(source)} names {path}, which no .qrc file holds')

print(f'{len(claims)} resource paths, {problems} problems')
sys.exit(1 if problems else 0)
