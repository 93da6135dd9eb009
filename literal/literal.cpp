// Anchor of the literal-method library; each family adds its own unit beside it.
namespace uz::literal {}
