#pragma once

#include "graphics/Matrix4.h"

#include <string>
#include <vector>

namespace Frame
{

class IDrawDevice;
class Texture;

// A shader effect read from our text format:
//   @technique NAME / @pass NAME / @vertex ... / @fragment ... / @end
// Each pass holds GLSL for both stages; the device compiles them.
class Effect
{
public:
    struct Pass
    {
        std::string name;
        std::string vertexSource;
        std::string fragmentSource;
        void* handle = nullptr;
    };
    struct Technique
    {
        std::string name;
        std::vector<Pass> passes;
    };

    // False with a message naming the line when the text is not a well-formed effect.
    bool Parse(const std::string& text, std::string& error);

    bool SetTechnique(const std::string& name);
    void SetMatrix(const std::string& name, const Matrix4& value);
    void SetTexture(const std::string& name, Texture* value);
    void SetVector(const std::string& name, const float value[4]);
    // Number of passes of the selected technique.
    unsigned Begin();
    void BeginPass(unsigned pass);
    void EndPass() {}
    void End() {}
    void OnLostDevice() { ++lostCount; }
    void OnResetDevice() { ++resetCount; }

    const Technique* CurrentTechnique() const;

    IDrawDevice* device = nullptr;
    std::string path;
    std::vector<Technique> techniques;
    int technique = -1;
    Matrix4 worldViewProj;
    Texture* texture0 = nullptr;
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    int lostCount = 0;
    int resetCount = 0;
};

} // namespace Frame
