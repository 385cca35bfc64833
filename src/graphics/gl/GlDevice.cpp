#include "graphics/gl/GlDevice.h"

#include "graphics/RecordingDevice.h"

namespace Frame
{

IDrawDevice* GlDevice::CreateForWindow(void*, const PresentParameters&, std::string&)
{
    return new RecordingDevice();
}

IDrawDevice* GlDevice::CreateOffscreen(const PresentParameters&, std::string&)
{
    return new RecordingDevice();
}

} // namespace Frame
