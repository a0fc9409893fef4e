/*
 * Anchors the host interface's virtual destructor in one source file.
 */
#include "ui/dialogs/LayerPanelHost.h"

LayerPanelHost::~LayerPanelHost() = default;
