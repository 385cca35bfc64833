#pragma once

namespace Frame
{

// Row-vector 4x4 matrix (points multiply from the left), so world = scale * rotate * translate
// and world-view-projection = world * view * projection.
struct Matrix4
{
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4 Identity() { return Matrix4(); }
    static Matrix4 Scaling(float x, float y, float z);
    static Matrix4 RotationZ(float angle);
    static Matrix4 Translation(float x, float y, float z);
    // Left-handed look-at and orthographic projection (depth 0 at near, 1 at far).
    static Matrix4 LookAtLH(const float eye[3], const float at[3], const float up[3]);
    static Matrix4 OrthoLH(float width, float height, float zNear, float zFar);

    Matrix4 operator*(const Matrix4& other) const;
    // Transforms the point (x, y, z, 1); out gets x, y, z, w.
    void TransformPoint(float x, float y, float z, float out[4]) const;
};

} // namespace Frame
