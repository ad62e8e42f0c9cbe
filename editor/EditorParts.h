#pragma once

/** The editor's nested parts. VantlesEditor derives from this, so each part is named
    VantlesEditor::Look, VantlesEditor::ScenePad and so on, while each keeps a header of its own
    that the editor's header includes before it holds the parts by value. */
struct VantlesEditorParts
{
    class Look;
    class ScenePad;
    class ProductTitle;
    class MidiKeys;
};
