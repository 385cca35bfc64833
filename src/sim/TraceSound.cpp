#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"
#include "sound/RecordingSoundDevice.h"
#include "sound/SoundManager.h"
#include "sound/SoundSample.h"

namespace Frame
{

namespace
{

int SampleIndex(SoundSample* sample)
{
    return sample ? sample->index : -1;
}

} // namespace

// What the game asked of the sound device this pass: every play and stop, every volume, rate
// and pause call that changed its channel (the music volumes are set again every pass), and
// the music pair when it was changed.
void TracePassSound(JsonWriter& out)
{
    static int musicChangesSeen = 0;
    if (!gSound)
        return;
    auto* device = dynamic_cast<RecordingSoundDevice*>(gSound->Device());
    out.Key("sounds");
    out.BeginArray();
    if (gSound->musicChanges != musicChangesSeen)
    {
        musicChangesSeen = gSound->musicChanges;
        out.BeginObject();
        out.Field("call", "music");
        out.Field("trackA", SampleIndex(gSound->trackA));
        out.Field("secondsA", gSound->secondsA);
        out.Field("trackB", SampleIndex(gSound->trackB));
        out.Field("secondsB", gSound->secondsB);
        out.EndObject();
    }
    if (device)
    {
        for (const RecordingSoundDevice::Call& call : device->calls)
        {
            const char* name = nullptr;
            switch (call.kind)
            {
            case RecordingSoundDevice::PlayCall:
                name = "play";
                break;
            case RecordingSoundDevice::StopCall:
                name = "stop";
                break;
            case RecordingSoundDevice::VolumeCall:
                name = "volume";
                break;
            case RecordingSoundDevice::FrequencyCall:
                name = "frequency";
                break;
            case RecordingSoundDevice::PauseCall:
                name = "pause";
                break;
            default:
                break;
            }
            if (!name || !call.changed)
                continue;
            out.BeginObject();
            out.Field("call", name);
            out.Field("channel", call.channel);
            out.Field("sample", call.sample);
            if (call.kind == RecordingSoundDevice::PlayCall)
                out.Field("file", call.file);
            else if (call.kind == RecordingSoundDevice::PauseCall)
                out.Field("paused", call.value != 0);
            else if (call.kind != RecordingSoundDevice::StopCall)
                out.Field("value", call.value);
            out.EndObject();
        }
        // Each pass reports only its own calls, and a long run keeps no history.
        device->calls.clear();
    }
    out.EndArray();
}

} // namespace Frame
