# The folders of Source/Common, lowest first (Source/Common/README.md): each
# folder includes only its own headers and those of the folders before it,
# and each is a static library linking only those before it.
set(PLETHIC_COMMON_LAYERS
    ObjectModel Context Printable Expression Geometry Toolkit Graphs Document Registry)
# The first folder that shows a window: it and those after it link Qt's
# widgets; the folders before it include no widget header (the layer check).
set(PLETHIC_COMMON_WIDGETS_FROM Document)
