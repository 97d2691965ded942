/*
 * Deactivates the objects in its described list once, when the component starts; empty entries are
 * skipped, and nothing here activates the objects again.
 */
#pragma once

#include "framework/prelude.h"

namespace framework {

// Hides objects that are only for development.
class EnableOnDevelopment : public Component {
public:
    static void Describe(Fields<EnableOnDevelopment>& fields) {
        fields.Add("_objects", &EnableOnDevelopment::_objects);
    }

private:
    void Start() override {
        for (const Ref<Object>& hidden : _objects) {
            if (hidden) hidden->SetActive(false);
        }
    }

    std::vector<Ref<Object>> _objects;
};

}  // namespace framework
