#!/usr/bin/env python3
"""Writes the archives of this folder (see SOURCES.md) with Python's own zip writer."""
import zipfile

COLORSET = '''<?xml version="1.0" encoding="UTF-8"?>
<Colorset version="2.0" name="Mixed" comment="fixture" columns="4" rows="1" readonly="false">
 <ColorSetEntry name="second" id="b" spot="false" bitdepth="U8">
  <RGB space="sRGB-elle-V2-srgbtrc.icc" r="0" g="0.501960813999176" b="1"/>
  <Position row="0" column="1"/>
 </ColorSetEntry>
 <ColorSetEntry name="first &amp; ink" id="a" spot="true" bitdepth="U16">
  <CMYK space="Chemical proof" c="0.05" m="0.96" y="0.8" k="0.22"/>
  <Position row="0" column="0"/>
 </ColorSetEntry>
 <Group name="Greys and Lab" rows="1">
  <ColorSetEntry name="mid grey" id="g" spot="false" bitdepth="U8">
   <Gray space="Gray-D50-elle-V2-srgbtrc.icc" g="0.5"/>
   <Position row="0" column="0"/>
  </ColorSetEntry>
  <ColorSetEntry name="Lab 50" id="l" spot="false" bitdepth="U16">
   <Lab space="Lab identity built-in" L="50" a="0" b="0"/>
   <Position row="0" column="1"/>
  </ColorSetEntry>
 </Group>
</Colorset>
'''
PROFILES = '<?xml version="1.0" encoding="UTF-8"?>\n<Profiles/>\n'
BOOK = '''<?xml version="1.0" encoding="UTF-8"?>
<SwatchBook version="0.7" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
  <metadata><dc:format>application/swatchbook</dc:format><dc:title>Book</dc:title></metadata>
  <materials>
    <color usage="spot">
      <metadata><dc:identifier>lab-id</dc:identifier></metadata>
      <values model="Lab">50 0 0</values>
    </color>
    <color>
      <metadata><dc:identifier>k</dc:identifier><dc:title xml:lang="de">Schwarz</dc:title><dc:title>Black ink</dc:title></metadata>
      <values model="CMYK">0 0 0 1</values>
      <values model="RGB">0.1 0.1 0.1</values>
    </color>
    <color>
      <metadata><dc:identifier>grey</dc:identifier><dc:title>Quarter black</dc:title></metadata>
      <values model="GRAY">0.25</values>
    </color>
    <color>
      <metadata><dc:identifier>hsv</dc:identifier><dc:title>Green</dc:title></metadata>
      <values model="HSV">0.33333334 1 1</values>
    </color>
    <color>
      <metadata><dc:identifier>unused</dc:identifier></metadata>
      <values model="RGB">1 1 1</values>
    </color>
  </materials>
  <book columns="4">
    <swatch material="k" />
    <spacer />
    <swatch material="lab-id" />
    <break />
    <group>
      <metadata><dc:title>Light</dc:title></metadata>
      <swatch material="grey" />
      <swatch material="hsv" />
    </group>
  </book>
</SwatchBook>
'''


def krita(name, colorset):
    with zipfile.ZipFile(name, 'w') as z:
        z.writestr(zipfile.ZipInfo('mimetype'), 'application/x-krita-palette', compress_type=zipfile.ZIP_STORED)
        z.writestr('colorset.xml', colorset, compress_type=zipfile.ZIP_DEFLATED, compresslevel=9)
        z.writestr('profiles.xml', PROFILES, compress_type=zipfile.ZIP_DEFLATED)


krita('mixed.kpl', COLORSET)
krita('bomb.kpl', b'<Colorset>' + b' ' * (65 << 20) + b'</Colorset>')
with zipfile.ZipFile('book.sbz', 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('swatchbook.xml', BOOK)
with zipfile.ZipFile('nobook.sbz', 'w') as z:
    z.writestr('readme.txt', 'no book here')
