// The host's type library: every interface the host offers (namespace SldWorks), the callback
// interfaces an add-in implements (namespace SWPublished), the event ids and the constants.
#pragma once

#include <sldworks/Application.h>
#include <sldworks/Commands.h>
#include <sldworks/Constants.h>
#include <sldworks/Document.h>
#include <sldworks/Events.h>
#include <sldworks/Features.h>
#include <sldworks/Geometry.h>
#include <sldworks/Manipulator.h>
#include <sldworks/Math.h>
#include <sldworks/PropertyPage.h>
#include <sldworks/Published.h>
#include <sldworks/Selection.h>
#include <sldworks/Sketch.h>
