#include "core/korvet/ParticleBase.h"

#include "platform/engine/core/SceneObject.h"

void ParticleBase::Awake() {
  particles.clear();
  for (auto* p : GetComponentsInChildren<eng::anim::ParticleSystem>(true)) particles.emplace_back(p);
  Stop();
}

void ParticleBase::Play() {
  for (auto& p : particles)
    if (p) p->Play();
}

void ParticleBase::Stop() {
  for (auto& p : particles)
    if (p) p->Stop();
}

void ParticleBase::SetActive(bool active) { sceneObject().SetActive(active); }
