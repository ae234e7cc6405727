/*
 * Scales a bar in x to points over a maximum, measured from the width it had at the first frame,
 * so that repeated updates do not compound.
 */
#include "ui/widgets/Progressbar.h"

#include "engine/scene/SceneObject.h"

namespace fennick::ui {

void Progressbar::Describe(TypeBuilder<Progressbar>& type) {
    type.Namespace("Core.UI").Field("bar", &Progressbar::bar).Field("barBg", &Progressbar::barBg);
}

void Progressbar::OnFirstFrame() {
    // Until this is read, initBarScale is zero, and UpdateProgressbar stores the points but leaves
    // the scale alone.
    initBarScale = bar->GetTransform().LocalScale();
    // A bar set up before now could not be scaled yet.
    if (maxPoints != 0 && !std::isnan(maxPoints) && curPoints != 0) {
        curPoints = curPoints == Full ? maxPoints : curPoints;
        UpdateProgressbar(curPoints);
    }
}

void Progressbar::SetupProgressbar(float _maxPoints, float _curPoints) {
    if (_maxPoints == maxPoints) {
        return;
    }
    maxPoints = _maxPoints;
    curPoints = _curPoints == Full ? _maxPoints : _curPoints;
    UpdateProgressbar(curPoints);
}

void Progressbar::UpdateProgressbar(float points) {
    barBg->SetActive(points > 0);
    if (maxPoints == 0) {
        return;
    }
    curPoints = points;
    bar->SetActive(points != 0 && points != Full);
    const float fraction = points * 100 / maxPoints / 100;
    // With an initial x of 2, 50 of 200 points give 0.25 and a width of 0.5; 0 points count as 0.1
    // and give 0.2.
    const float width = initBarScale.x * (fraction == 0 ? 0.1f : fraction);
    // The negated test also turns away NaN, which `width <= 0` would let through.
    if (!(width > 0)) {
        return;
    }
    Transform& transform = bar->GetTransform();
    const Vector3& scale = transform.LocalScale();
    transform.SetLocalScale({width, scale.y, scale.z});
}

} // namespace fennick::ui
