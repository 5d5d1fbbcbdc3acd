#include "platform/scene/Schema.h"

/// Takes the native messages of the web build's host page, and ignores them.
class SendToFlashScript : public Component {
public:
    void Describe(Schema& schema) override {
        OPERATION(SetResponder);
        OPERATION(OpenSponsor);
    }

    void SetResponder(std::string_view /*responder*/) {}
    void OpenSponsor() {}

private:
    void BeforeFirstFrame() override { Object().SetName("SendToFlashScript"); }
};

REGISTER_COMPONENT(SendToFlashScript);
