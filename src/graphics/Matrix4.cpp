/*
 * Builds transforms for row-vector points and combines them. Each builder starts from the default
 * identity and overwrites only the cells it needs, with translation in the bottom row. In a
 * product the left factor acts first, so the order of multiplication matters. The view builder
 * gets its axes from the small vector helpers.
 */
#include "graphics/Matrix4.h"

#include <cmath>

namespace Frame
{

Matrix4 Matrix4::Scaling(float x, float y, float z)
{
    Matrix4 r;
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    return r;
}

Matrix4 Matrix4::RotationZ(float angle)
{
    Matrix4 r;
    float c = std::cos(angle), s = std::sin(angle);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

Matrix4 Matrix4::Translation(float x, float y, float z)
{
    Matrix4 r;
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

static void Normalize(float v[3])
{
    float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector stays zero instead of being divided by zero.
    if (length > 0.0f)
        for (int i = 0; i < 3; ++i)
            v[i] /= length;
}

static void Cross(const float a[3], const float b[3], float out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

static float Dot(const float a[3], const float b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Matrix4 Matrix4::LookAtLH(const float eye[3], const float at[3], const float up[3])
{
    float zAxis[3] = {at[0] - eye[0], at[1] - eye[1], at[2] - eye[2]};
    Normalize(zAxis);
    float xAxis[3];
    // Needs up not parallel to the view direction; otherwise the cross product is zero and the x
    // and y axes collapse.
    Cross(up, zAxis, xAxis);
    Normalize(xAxis);
    float yAxis[3];
    Cross(zAxis, xAxis, yAxis);
    Matrix4 r;
    for (int i = 0; i < 3; ++i)
    {
        r.m[i][0] = xAxis[i];
        r.m[i][1] = yAxis[i];
        r.m[i][2] = zAxis[i];
    }
    // Moves the eye to the origin, measured along the new axes.
    r.m[3][0] = -Dot(xAxis, eye);
    r.m[3][1] = -Dot(yAxis, eye);
    r.m[3][2] = -Dot(zAxis, eye);
    return r;
}

Matrix4 Matrix4::OrthoLH(float width, float height, float zNear, float zFar)
{
    Matrix4 r;
    r.m[0][0] = 2.0f / width;
    r.m[1][1] = 2.0f / height;
    r.m[2][2] = 1.0f / (zFar - zNear);
    // With near 1 and far 101, z = 1 gives 0.01 - 0.01 = 0 and z = 101 gives 1.01 - 0.01 = 1.
    r.m[3][2] = zNear / (zNear - zFar);
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += m[i][k] * other.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

void Matrix4::TransformPoint(float x, float y, float z, float out[4]) const
{
    for (int j = 0; j < 4; ++j)
        out[j] = x * m[0][j] + y * m[1][j] + z * m[2][j] + m[3][j];
}

} // namespace Frame
