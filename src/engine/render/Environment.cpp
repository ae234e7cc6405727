/*
 * Holds the world's light, air and sky, and binds their members to the names used in data. A
 * SceneEnvironment copies its settings into the shared Environment when it is enabled, while a
 * place's colours are kept apart from them and are laid over them only when a view is built.
 * Taking those colours off therefore needs no restoring of the settings beneath.
 */
#include "engine/render/Environment.h"

#include "engine/data/References.h"

namespace fennick::inline engine {

void SunLight::Describe(TypeBuilder<SunLight>& type) {
    type.Field("rotation", &SunLight::rotation)
        .Field("color", &SunLight::color)
        .Field("intensity", &SunLight::intensity)
        .Field("shadowDistance", &SunLight::shadowDistance)
        .Field("shadowHeights", &SunLight::shadowHeights)
        .AfterRead([](SunLight& sun) {
            Expect(sun.intensity >= 0 && sun.shadowDistance >= 0, "an intensity and a shadowDistance of 0 or more");
            // Equal heights fail as well: -1 and 16 pass, 4 and 4 do not.
            Expect(sun.shadowHeights.x < sun.shadowHeights.y, "the lower of the shadowHeights first");
        });
}

void AmbientLight::Describe(TypeBuilder<AmbientLight>& type) {
    type.Field("sky", &AmbientLight::sky).Field("ground", &AmbientLight::ground).Field("rim", &AmbientLight::rim);
}

void Fog::Describe(TypeBuilder<Fog>& type) {
    type.Field("enabled", &Fog::isEnabled)
        .Field("color", &Fog::color)
        .Field("startDistance", &Fog::startDistance)
        .Field("endDistance", &Fog::endDistance);
}

void FarGround::Describe(TypeBuilder<FarGround>& type) {
    type.Field("enabled", &FarGround::isEnabled).Field("color", &FarGround::color).Field("height", &FarGround::height);
}

void PlaceColors::Describe(TypeBuilder<PlaceColors>& type) {
    type.Field("sun", &PlaceColors::sun)
        .Field("ambientSky", &PlaceColors::ambientSky)
        .Field("ambientGround", &PlaceColors::ambientGround)
        .Field("fog", &PlaceColors::fog)
        .Field("zenith", &PlaceColors::zenith)
        .Field("ground", &PlaceColors::ground);
}

// Each call gets a new key, even for the same colours. If one place gets key 1 and the next key 2,
// taking off 1 changes nothing, and taking off 2 clears the colours.
int Environment::PutOnColors(const PlaceColors& colors) {
    _shownColors = colors;
    _shownKey = ++_lastKey;
    return _shownKey;
}

void Environment::TakeOffColors(int key) {
    // Key 0 stands for no colours shown, so a caller that never put any on may pass it.
    if (key != 0 && key == _shownKey) {
        _shownColors = {};
        // The last key is left alone, so that a key already given out does not match colours put
        // on later.
        _shownKey = 0;
    }
}

void SkyMaterial::Describe(TypeBuilder<SkyMaterial>& type) {
    type.Field("zenith", &SkyMaterial::zenith)
        .Field("horizon", &SkyMaterial::horizon)
        .Field("ground", &SkyMaterial::ground);
}

std::unique_ptr<SkyMaterial> SkyMaterial::Copy() const {
    auto copy = std::make_unique<SkyMaterial>();
    // Only the colours are assigned; the DataAsset part stays that of a newly made object.
    static_cast<SkyColors&>(*copy) = static_cast<const SkyColors&>(*this);
    return copy;
}

void SceneEnvironment::Describe(TypeBuilder<SceneEnvironment>& type) {
    type.Field("sun", &SceneEnvironment::_sun)
        .Field("ambient", &SceneEnvironment::_ambient)
        .Field("fog", &SceneEnvironment::_fog)
        .Field("ground", &SceneEnvironment::_ground)
        .Field("sky", &SceneEnvironment::_sky);
}

// All five settings are replaced together, so an empty sky here also removes the one set before. A
// place's colours stay on, and with several of these the last one enabled wins.
void SceneEnvironment::OnEnable() {
    Environment& environment = Environment::Get();
    environment.sun = _sun;
    environment.ambient = _ambient;
    environment.fog = _fog;
    environment.ground = _ground;
    environment.sky = _sky;
}

void CameraSky::Describe(TypeBuilder<CameraSky>& type) {
    type.Field("material", &CameraSky::material);
}

} // namespace fennick::inline engine
