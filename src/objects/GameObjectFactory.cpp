/*
 * Builds game objects from archetype files and destroys them in two steps. Create checks the
 * limits, CreateFromFile turns the file's words into attached components, and Create then
 * initializes the finished object. A GameObject enters liveObjects in its own constructor;
 * DestroyObject moves it to pendingObjects, and Update deletes what waits there. A turret word
 * calls Create again while the carrier's file is still being read, so the nesting and object
 * counts are kept in the factory across calls.
 */
#include "objects/GameObjectFactory.h"

#include "engine/ContentFaults.h"
#include "objects/Camera.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameObject.h"
#include "objects/GameObjectComponent.h"
#include "objects/StreamRead.h"
#include "objects/Transform.h"

#include <istream>
#include <streambuf>

namespace Frame
{

GameObjectFactory* gFactory = nullptr;

namespace
{
// Reads a cached file in place: the same stream rules as the file, without copying it.
class MemoryBuffer : public std::streambuf
{
public:
    explicit MemoryBuffer(const std::string& bytes)
    {
        // setg wants a plain char pointer, though the bytes are only read. They are not copied, so
        // the string must outlive this buffer.
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};
} // namespace

GameObjectFactory::GameObjectFactory()
{
    gFactory = this;
    Transform::RegisterKeyword();
    Camera::RegisterKeyword();
}

GameObjectFactory::~GameObjectFactory()
{
    if (gFactory == this)
        gFactory = nullptr;
}

void GameObjectFactory::Update(float)
{
    while (!pendingObjects.Empty())
    {
        GameObject* object = pendingObjects.first;
        // Taken off the list before the delete, since the object's destructor does not unlink it.
        // Reading the first entry afresh each time also catches objects that a destructor sends
        // here.
        pendingObjects.Unlink(object);
        delete object;
    }
}

GameObject* GameObjectFactory::CreateFromFile(const std::string& fileName)
{
    const std::string* bytes = archetypes.Find(fileName);
    if (!bytes)
    {
        ContentFaults::Report(fileName, "cannot open the archetype file");
        return nullptr;
    }
    MemoryBuffer buffer(*bytes);
    std::istream file(&buffer);

    GameObject* object = new GameObject();
    object->SetId(nextId++);

    std::string word;
    std::string unknown;
    int words = 0;
    // Serialize reads from this same stream, so the next word starts wherever the last component
    // stopped reading.
    while (file >> word)
    {
        ++words;
        if (word == "Turret")
        {
            std::string turretFile;
            if (!(file >> turretFile))
                break;
            // The turret comes back fully initialized, while its carrier has only the components
            // listed so far and is not initialized yet. If the turret cannot be made, the rest of
            // the carrier's file is still read.
            GameObject* turret = Create(turretFile);
            ComponentRegistry::TurretLinker linker = ComponentRegistry::GetTurretLinker();
            if (turret && linker)
                linker(object, turret);
            continue;
        }
        int typeId = 0;
        ComponentRegistry::Creator creator = nullptr;
        bool serialize = false;
        if (!ComponentRegistry::Find(word, typeId, creator, serialize))
        {
            // Only the first unknown word is kept: the values after a misspelt name are read as
            // words too and would bury the real cause.
            if (unknown.empty())
                unknown = word;
            continue;
        }
        GameObjectComponent* component = creator();
        if (serialize)
            component->Serialize(file);
        // Attached before the failure check, so the object owns the component and deletes it even
        // when its values could not be read.
        object->AddComponent(typeId, component);
        if (serialize && file.fail())
        {
            ContentFaults::Report(fileName, "cannot read the values of '" + word + "'");
            break;
        }
    }
    // These faults are reported only; the caller still gets the object, with whatever components
    // were attached.
    if (words == 0)
        ContentFaults::Report(fileName, "the archetype file is empty or unreadable");
    else if (!unknown.empty())
        ContentFaults::Report(fileName, "'" + unknown + "' is not a component name");
    return object;
}

GameObject* GameObjectFactory::Create(const std::string& fileName)
{
    // Archetypes make others while they are read (turrets, pause buttons); one that names
    // itself, or a ring of them, would nest without end.
    if (nesting >= maxNesting)
    {
        ContentFaults::Report(fileName, "archetypes name each other more than " +
                                            std::to_string(maxNesting) +
                                            " deep; this one is left out");
        return nullptr;
    }
    // A script firing without end would otherwise fill memory with objects.
    if (liveObjects.count + pendingObjects.count >= maxObjects)
    {
        // Objects waiting for deletion count as well, because they hold their memory until Update.
        ContentFaults::Report(fileName, "more than " + std::to_string(maxObjects) +
                                            " objects at once; no more are made");
        return nullptr;
    }
    // Several self-references per file would still make exponentially many within the depth.
    if (nesting == 0)
        madeAtOnce = 0;
    // The count is reset only by the outermost call, so it covers the whole tree: a carrier with
    // three plain turrets reaches 4.
    if (++madeAtOnce > maxMadeAtOnce)
    {
        ContentFaults::Report(fileName, "one archetype makes more than " +
                                            std::to_string(maxMadeAtOnce) +
                                            " objects; the rest are left out");
        return nullptr;
    }
    ++nesting;
    GameObject* object = CreateFromFile(fileName);
    --nesting;
    if (!object)
        return nullptr;
    // Set before Initialize runs, so components can read the name there, but not yet during
    // Serialize or turret linking.
    object->name = fileName;
    // Waits until the whole file is read, so a component can look up one listed after it, as
    // Camera does with its Transform.
    object->InitializeComponents();
    return object;
}

void GameObjectFactory::DestroyAll()
{
    // Each turn moves the first live object to the pending list, which is what ends the loop; the
    // deletes wait for Update.
    while (!liveObjects.Empty())
        DestroyObject(liveObjects.first);
}

void DestroyObject(GameObject* object)
{
    // The list tag stands in for the walk over the live list: same outcome, no O(n) search.
    if (!gFactory || !object || object->list != GameObjectFactory::Live)
        return;
    // Once moved, the object no longer carries the Live tag, so destroying it twice in one pass
    // queues it only once.
    gFactory->liveObjects.Unlink(object);
    gFactory->pendingObjects.PushNewest(object);
}

} // namespace Frame
