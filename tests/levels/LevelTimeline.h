/*
 * Builds timeline text from the inside out by joining strings: kinds go into Spawn, commands into
 * Entry, entries into Event and events into Timeline. Nothing is checked or escaped, so tests can
 * pass in broken numbers and conditions on purpose.
 */
#pragma once

// Builders for small timeline files in the format level designers write.

#include <string>

namespace Frame
{
namespace Testing
{

inline std::string Timeline(const std::string& events)
{
    return "<?xml version=\"1.0\"?>\n<Level>\n" + events + "</Level>\n";
}

inline std::string Event(const std::string& start, const std::string& condition,
                         const std::string& entries)
{
    // The start time becomes the element name behind an underscore, since an XML name cannot begin
    // with a digit: "2" gives <_2>. Count stays the first child because tests read it by position.
    return "  <_" + start + ">\n    <Count>0</Count>\n    <Condition>" + condition +
           "</Condition>\n" + entries + "  </_" + start + ">\n";
}

inline std::string Entry(const std::string& time, const std::string& commands,
                         const std::string& done = "No")
{
    // The default "No" marks an entry that has yet to run.
    return "    <_" + time + ">\n      <Done>" + done + "</Done>\n" + commands + "    </_" + time +
           ">\n";
}

// A kind element with value settings, e.g. Kind("Fighter", "<PX>10</PX>").
inline std::string Kind(const std::string& kind, const std::string& settings = "")
{
    return "        <" + kind + ">\n" + settings + (settings.empty() ? "" : "\n") + "        </" +
           kind + ">\n";
}

inline std::string Spawn(const std::string& kinds)
{
    return "      <Spawn>\n" + kinds + "      </Spawn>\n";
}

inline std::string Command(const std::string& name, const std::string& value)
{
    return "      <" + name + ">" + value + "</" + name + ">\n";
}

} // namespace Testing
} // namespace Frame
