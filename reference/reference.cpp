// Anchor of the reference-method library; each family adds its own unit beside it.
namespace uz::reference {}
