/*
 * Checks the runtime class records made by the DYNAMIC and DYNCREATE macros. Each class's record
 * links to its base's record, and IsKindOf walks that link upward from the object's own class.
 * DYNCREATE also gives the record a working CreateObject. CSquare derives from CShape, which
 * derives from CObject; CUnrelated is a separate branch under CObject.
 */
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

namespace shapes {

class CShape : public CObject {
  DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CSquare : public CShape {
  DECLARE_DYNCREATE(CSquare)
};
IMPLEMENT_DYNCREATE(CSquare, CShape)

}  // namespace shapes

class CUnrelated : public CObject {
  DECLARE_DYNAMIC(CUnrelated)
};
IMPLEMENT_DYNAMIC(CUnrelated, CObject)

TEST(RuntimeClass, IsKindOfWalksTheWholeChain) {
  shapes::CSquare square;
  EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(shapes::CSquare)));
  EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(shapes::CShape)));
  EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(square.IsKindOf(RUNTIME_CLASS(CUnrelated)));
  // A null class record matches no object.
  EXPECT_FALSE(square.IsKindOf(nullptr));

  shapes::CShape shape;
  EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(shapes::CSquare)));
}

TEST(RuntimeClass, NamesTheClassWithoutItsNamespace) {
  shapes::CSquare square;
  const CObject& object = square;
  // The stored name is the class name alone, without the shapes namespace.
  EXPECT_STREQ(object.GetRuntimeClass()->m_lpszClassName, "CSquare");
}

TEST(RuntimeClass, CreatesDynamicallyCreatableClassesOnly) {
  CObject* made = RUNTIME_CLASS(shapes::CSquare)->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(shapes::CSquare)));
  delete made;
  // A class declared only DYNAMIC gets null back from CreateObject.
  EXPECT_EQ(RUNTIME_CLASS(shapes::CShape)->CreateObject(), nullptr);
}

TEST(RuntimeClass, WindowClassesFormTheirChain) {
  CDialog dialog;
  EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  CStatic label;
  EXPECT_FALSE(label.IsKindOf(RUNTIME_CLASS(CDialog)));
}
