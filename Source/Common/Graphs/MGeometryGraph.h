#pragma once

// MGeometryGraph: the coordinate plane every graph of the program is drawn on.
// It is a figure group whose children (axes, grid, labels, curves, shading)
// are ordinary figure elements in drawing units; the plane adds a window in
// graph units and the two scales between the units. The drawing origin is the
// mathematical origin: graph point (x, y) lies at (x · sx, y · sy).

#include <initializer_list>
#include <memory>

#include <QByteArray>

#include "Common/Geometry/MShape.h"
#include "Common/Expression/MSearchRange.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Printable/MPoint.h"

class MEquation;
class MExpression;
class MInequality;
class MLinearEquation;
class MOrderedPair;
class MPiecewiseFunction;
class MPointElement;
class MSimpleLineSegment;
class MMathObject;
class MUserGraphElement;

class MGeometryGraph : public MShape
{
    PLETHIC_REGISTERED_CLASS(MGeometryGraph)

public:
    // Label kinds of an axis.
    enum AxisLabelKind : int { labelNumbers = 1, labelDegrees = 2, labelRadians = 3 };
    // Angle-unit display styles of expressions evaluated along an axis.
    enum : int { angleDegrees = 90, angleRadians = 91 };

    // Window and size, then the axes, grid and labels (height before width).
    MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, int axisNames,
                   int grid, int equalScale, int tickLabels, const CString& name, int xKind, int yKind,
                   int integerSteps);
    // Window and size only; nothing is built.
    MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, const CString& name);
    // An empty window of size 0.
    explicit MGeometryGraph(const CString& name = CString());
    MGeometryGraph(const MGeometryGraph& other);
    MGeometryGraph& operator=(const MGeometryGraph& other);
    ~MGeometryGraph() override;

    MGeometryElement* clone() const override;

    // Conversions between graph units and drawing units.
    virtual MGeometryElement* elementToGraphUnits(MGeometryElement* element) const;
    virtual MGeometryElement* elementToDrawingUnits(MGeometryElement* element) const;
    virtual void pointToGraphUnits(MPoint& point) const;
    // Converts the argument in place and returns a copy.
    virtual MPoint toGraphPoint(MPoint& point) const;
    virtual void pointToDrawingUnits(MPoint& point) const;
    // A converted copy; the argument is unchanged.
    virtual MPoint toDrawingPoint(const MPoint& point) const;
    // Converts the argument in place and returns a copy.
    virtual MPoint convertToDrawingPoint(MPoint& point) const;
    virtual double xLengthToDrawing(double length) const;
    virtual double yLengthToDrawing(double length) const;
    // 1 when the point lies in the window, edges included; else 0.
    virtual int containsXY(const double* x, const double* y) const;
    virtual int containsPoint(const MPoint* point) const;

    // Window and size.
    void getRanges(int* xMin, int* xMax, int* yMin, int* yMax) const;
    void setRanges(int xMin, int xMax, int yMin, int yMax);
    void setRangesAndSize(int xMin, int xMax, int yMin, int yMax, double height, double width);
    // The first argument is the height.
    void setSize(double height, double width);
    // The plane as built, with what is drawn on it, scaled about the origin,
    // its size too (MGeometryGraphPlane.cpp): the axes, grid and drawing keep
    // their places in graph units, so a plane built full size and shrunk keeps
    // the grid steps of the full size. Pens and label text keep their size;
    // the axis names are placed again beside the scaled axes' ends, as for a
    // plane of the new size. Nothing happens for a factor that is not
    // positive and finite.
    void scalePlane(double factor);
    double unitsPerX() const;
    double unitsPerY() const;
    double width() const { return m_width; }
    double height() const { return m_height; }
    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    int yMin() const { return m_yMin; }
    int yMax() const { return m_yMax; }
    const CString& xAxisName() const { return m_xAxisName; }
    const CString& yAxisName() const { return m_yAxisName; }
    void setXAxisName(const CString& name) { m_xAxisName = name; }
    void setYAxisName(const CString& name) { m_yAxisName = name; }
    int xLabelKind() const { return m_xLabelKind; }
    int yLabelKind() const { return m_yLabelKind; }
    double xMajorStep() const { return m_xMajorStep; }
    double yMajorStep() const { return m_yMajorStep; }
    double xMinorStep() const { return m_xMinorStep; }
    double yMinorStep() const { return m_yMinorStep; }
    // Sets the angle unit of the whole expression from the label kind of the
    // x-axis (alongX != 0) or the y-axis: radians for kind 3, else degrees.
    void applyAngleUnit(MExpression* expression, int alongX) const;

    // Placing elements given in graph units; each appends to the plane (which
    // takes ownership) and returns what it appended.
    MShape* addShapeInGraphUnits(MShape* shape);
    MSimpleLineSegment* addSegmentInGraphUnits(MSimpleLineSegment* segment);
    MPointElement* addPointElement(MPointElement* element);
    // A dot at the point when it lies in the window; null otherwise.
    MPointElement* addPointIfInside(MPoint point);
    // The evaluated pair as a dot (swapped: the first value is y); null when a
    // coordinate has no value or the point is outside.
    MPointElement* plotOrderedPair(const MOrderedPair* pair, bool swap);
    MPointElement* plotOrderedPair(const MOrderedPair& pair) { return plotOrderedPair(&pair, false); }
    // The same for two coordinate expressions (evaluated with the x-axis's
    // angle unit).
    MPointElement* plotCoordinates(const MExpression& first, const MExpression& second, bool swap);

    // Axes, grid and tick labels (MGeometryGraphPlane.cpp).
    void buildPlane(int axisNames, int grid, int equalScale, int tickLabels, int xKind, int yKind,
                    int integerSteps);
    // The smallest nice step whose ticks lie more than 170 drawing units
    // apart along an axis of that length and range; the exact step goes to
    // the output expression.
    static double chooseTickStep(double length, double range, MExpression& step, int kind, int integerOnly);

    // Curve plotting.
    MShape* graphFunction(const MExpression* f, int colour, int markColour, int isX, int marks,
                          int asymptoteLines, int horizontalAsymptote, double minStep,
                          const MSearchRange* domain);
    MShape* graphFunction(const MExpression& f, int colour, int markColour, int isX, int marks,
                          int asymptoteLines, int horizontalAsymptote, double minStep,
                          const MSearchRange* domain)
    {
        return graphFunction(&f, colour, markColour, isX, marks, asymptoteLines, horizontalAsymptote, minStep,
                             domain);
    }
    MShape* sampleCurve(MExpression f, int colour, double stepDrawing, int isX, double minStep,
                        const MSearchRange* domain, int marks, int markColour);
    void advanceSample(double* position, double* previousOut, double step, int isX);
    int clipToWindow(double x1, double y1, double x2, double y2, double* outX, double* outY);
    bool isNearEdge(const MPoint& point, double margin);
    void markJumpEnds(MExpression* f, int isX, char letter, double t, double previous, int markColour,
                      int marks, int jump, int codePrevious, int codeT, double high);
    MShape* addOpenCircle(MPoint point, int colour);
    MShape* addOpenCircleAtPair(MOrderedPair pair, int colour, bool swap);
    MShape* markDiscontinuities(MExpression f, int markColour, int isX, int holes, int asymptoteLines,
                                const MSearchRange* domain);
    MGeometryElement* horizontalAsymptoteLine(MExpression f, int colour, int isX);
    MGeometryElement* graphEquation(MEquation equation);
    MShape* graphLinearEquation(MLinearEquation* equation, int colour, double minStep,
                                const MSearchRange* domain);

    // Inequality and system shading.
    bool prepareInequality(MInequality inequality, MExpression* boundary, int* less, int* isY);
    MShape* graphInequality(const MInequality* inequality, int colour, int markColour, int fillColour,
                            int fillAlpha, int marks, int asymptoteLines, int horizontalAsymptote,
                            double minStep);
    MShape* graphInequality(const MInequality& inequality, int colour, int markColour, int fillColour,
                            int fillAlpha, int marks, int asymptoteLines, int horizontalAsymptote,
                            double minStep)
    {
        return graphInequality(&inequality, colour, markColour, fillColour, fillAlpha, marks, asymptoteLines,
                               horizontalAsymptote, minStep);
    }
    MShape* shadeInequality(MExpression boundary, int less, double lo, double hi, int isY, int colour,
                            int alpha);
    MShape* shadeBetween(MExpression f1, MExpression f2, double start, double stop, int isX, int colour,
                         int alpha);
    MShape* shadeSystem(MExpression* boundaries, int* directions, int count, double lo, double hi, int isX,
                        int colour, int alpha);
    MShape* graphSystem(const MInequality* inequalities, int count, int colour, int markColour,
                        int fillColour, int fillAlpha, int marks, int asymptoteLines, int horizontalAsymptote,
                        double minStep, int applyAngle);
    bool clampRangeToWindow(double* lo, double* hi, double* otherMin, double* otherMax, int isX);
    static void styleBoundaryGroups(MShape& arrowheads, MShape& curve, bool strict);

    // Graph command language (MGraphCommands.cpp, MGraphCommandFigures.cpp):
    // one line of a user graph element drawn into the plane. The error text
    // is emptied first and holds the first problem found; the result is the
    // group added to the plane (owned by it) or null.
    MShape* runCommand(CString text, int colour, double widthFactor, const CString& name, CString& error);
    MShape* drawUserElement(MUserGraphElement& element, CString& error);
    MShape* runFigureCommand(CString text, int colour, double widthFactor, const CString& name,
                             CString& error);
    MShape* lineCommand(std::unique_ptr<double[]> values, int count, int colour, double widthFactor,
                        CString& error);
    MShape* rectCommand(std::unique_ptr<double[]> values, int count, int colour, double widthFactor,
                        CString& error);
    MShape* triangleCommand(std::unique_ptr<double[]> values, int count, int colour, double widthFactor,
                            CString& error);
    MShape* circleCommand(std::unique_ptr<double[]> values, int count, int colour, double widthFactor,
                          CString& error);
    MShape* ellipseCommand(std::unique_ptr<double[]> values, int count, int colour, double widthFactor,
                           CString& error);
    MShape* arcCommand(std::unique_ptr<double[]> values, int count, int colour, double widthFactor,
                       CString& error);
    MShape* runSystemCommand(CString text, int colour, double widthFactor, const CString& name,
                             CString& error);
    int runFunctionCommand(CString text, int colour, double widthFactor, const CString& name, CString& error);
    int runPiecewiseCommand(CString text, int colour, double widthFactor, const CString& name,
                            CString& error);
    MShape* runShadeBetweenCommand(CString text, int colour, double widthFactor, const CString& name,
                                   CString& error);
    MShape* graphRelation(const MMathObject& object, int colour, double widthFactor);
    // The x-range an inequality domain of the function command allows.
    bool functionDomain(const MMathObject& domain, MSearchRange& range);
    // Draws the pieces into the plane with the command's colour and width
    // factor and empties the error text; false, error text kept, when no
    // piece could be drawn.
    bool drawPiecewise(MPiecewiseFunction& function, int colour, double widthFactor, CString& error);

    // Field order after the group's record: int32 schema (2), double width,
    // double height, int32 xMin, xMax, yMin, yMax, CString xAxisName,
    // yAxisName. Schema history: 1 had no axis names ("x" and "y" are used);
    // 2 added them. Label kinds and grid steps are not stored: a loaded plane
    // has kinds 1, 1 and steps -1.0, while its children still show the plane
    // as built.
    void serialize(CArchive& ar) override;

protected:
    // A plane read back shares its axes, grid and labels with the planes read
    // before it that have them, as the planes built alike share them.
    bool sharesReadChildren() const override { return true; }

private:
    void copyFields(const MGeometryGraph& other);
    // The plane's stored bytes and what else its build depends on; empty when
    // they could not be written.
    QByteArray planeKey(std::initializer_list<int> arguments);
    void buildPlaneAnew(int axisNames, int grid, int equalScale, int tickLabels, int xKind, int yKind,
                        int integerSteps);
    void addAxes(double left, double right, double below, double above);
    void addAxisNames();
    // Deletes the axis names; false when the axes carry none.
    bool removeAxisNames();
    void addGrid(double left, double right, double below, double above, int integerSteps);
    void addTickLabels(int integerSteps);
    void addXTickLabels(const MExpression& step, double stepValue);
    void addYTickLabels(const MExpression& step, double stepValue);

    double m_width = 0.0;
    double m_height = 0.0;
    qint32 m_xMin = 0;
    qint32 m_xMax = 0;
    qint32 m_yMin = 0;
    qint32 m_yMax = 0;
    qint32 m_xLabelKind = labelNumbers;
    qint32 m_yLabelKind = labelNumbers;
    CString m_xAxisName;
    CString m_yAxisName;
    double m_xMajorStep = -1.0;
    double m_yMajorStep = -1.0;
    double m_xMinorStep = -1.0;
    double m_yMinorStep = -1.0;
};
