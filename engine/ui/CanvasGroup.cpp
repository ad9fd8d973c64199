/*
 * Walks from an object up through its ancestors, multiplying the alphas of enabled groups and
 * combining their flags so that a single false one wins.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect e;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& c : t->GetGameObject().Components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->IsAlive() || !g->Enabled()) continue;
            e.alpha *= g->m_alpha;
            e.interactable = e.interactable && g->m_interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->m_blocksRaycasts;
            // Takes effect after this object's remaining groups are counted; only ancestors are
            // cut off.
            if (g->m_ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return e;
}

} // namespace engine
