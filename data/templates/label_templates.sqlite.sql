-- The label-template database: the catalogue of label and card stock.
-- The program reaches it only through the named queries of the StoredQueries table: each row
-- holds the query's SQL with its parameters written as :name, the parameters it declares
-- (comma separated; every one must be passed, bound by name) and the columns it answers.
-- Lengths are inches. Names are unique without regard to letter case.

PRAGMA foreign_keys = ON;
BEGIN;

CREATE TABLE Groups (
  GroupID INTEGER PRIMARY KEY,
  GroupName TEXT NOT NULL COLLATE NOCASE UNIQUE,
  GroupDescription TEXT
);

CREATE TABLE Categories (
  CategoryID INTEGER PRIMARY KEY,
  CategoryName TEXT NOT NULL COLLATE NOCASE UNIQUE,
  Description TEXT
);

CREATE TABLE Products (
  ProductID INTEGER PRIMARY KEY,
  ProductName TEXT NOT NULL COLLATE NOCASE UNIQUE,
  PageType INTEGER NOT NULL DEFAULT 1,
  PageOrientation INTEGER NOT NULL DEFAULT 1,
  PageWidth REAL NOT NULL DEFAULT 0,
  PageHeight REAL NOT NULL DEFAULT 0,
  Rows INTEGER NOT NULL DEFAULT 1,
  Columns INTEGER NOT NULL DEFAULT 1,
  LeftMargin REAL NOT NULL DEFAULT 0,
  TopMargin REAL NOT NULL DEFAULT 0,
  RowSeparation REAL NOT NULL DEFAULT 0,
  ColumnSeparation REAL NOT NULL DEFAULT 0
);

-- Links and regions refer to their owners by key, so a rename carries them along; the
-- triggers below remove them with their owner whether or not the connection enforces keys.
CREATE TABLE GroupCategories (
  GroupID INTEGER NOT NULL REFERENCES Groups(GroupID) ON DELETE CASCADE ON UPDATE CASCADE,
  CategoryID INTEGER NOT NULL REFERENCES Categories(CategoryID) ON DELETE CASCADE ON UPDATE CASCADE,
  PRIMARY KEY (GroupID, CategoryID)
);

CREATE TABLE CategoryProducts (
  CategoryID INTEGER NOT NULL REFERENCES Categories(CategoryID) ON DELETE CASCADE ON UPDATE CASCADE,
  ProductID INTEGER NOT NULL REFERENCES Products(ProductID) ON DELETE CASCADE ON UPDATE CASCADE,
  PRIMARY KEY (CategoryID, ProductID)
);

CREATE TABLE Regions (
  ProductID INTEGER NOT NULL REFERENCES Products(ProductID) ON DELETE CASCADE ON UPDATE CASCADE,
  RegionIndex INTEGER NOT NULL,
  ShapeType INTEGER NOT NULL DEFAULT 0,
  XOffSet REAL NOT NULL DEFAULT 0,
  YOffSet REAL NOT NULL DEFAULT 0,
  Width REAL NOT NULL DEFAULT 0,
  Height REAL NOT NULL DEFAULT 0,
  EllipseWidth REAL NOT NULL DEFAULT 0,
  EllipseHeight REAL NOT NULL DEFAULT 0,
  CombineMode INTEGER,
  PRIMARY KEY (ProductID, RegionIndex)
);

CREATE TRIGGER GroupsDeleteLinks AFTER DELETE ON Groups BEGIN
  DELETE FROM GroupCategories WHERE GroupID = OLD.GroupID;
END;
CREATE TRIGGER CategoriesDeleteLinks AFTER DELETE ON Categories BEGIN
  DELETE FROM GroupCategories WHERE CategoryID = OLD.CategoryID;
  DELETE FROM CategoryProducts WHERE CategoryID = OLD.CategoryID;
END;
CREATE TRIGGER ProductsDeleteLinks AFTER DELETE ON Products BEGIN
  DELETE FROM CategoryProducts WHERE ProductID = OLD.ProductID;
  DELETE FROM Regions WHERE ProductID = OLD.ProductID;
END;

CREATE TABLE StoredQueries (
  QueryName TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
  QuerySQL TEXT NOT NULL,
  Parameters TEXT NOT NULL DEFAULT '',
  Columns TEXT NOT NULL DEFAULT ''
);

-- Search criteria: a criterion equal to :wild_character_ places no restriction (unassigned
-- products have no category, so a category criterion leaves them out); names are LIKE
-- patterns in which "\" makes the next "%", "_" or "\" stand for itself; sizes are inches as
-- decimal text and match to half a thousandth.
INSERT INTO StoredQueries (QueryName, Parameters, Columns, QuerySQL) VALUES
('getGroupDataForGroupName', 'group_name_', 'GroupName,GroupDescription',
 'SELECT GroupName, GroupDescription FROM Groups WHERE GroupName = :group_name_'),
('getCategoryDataForCategoryName', 'category_name_', 'CategoryName,Description',
 'SELECT CategoryName, Description FROM Categories WHERE CategoryName = :category_name_'),
('getProductDataForProductName', 'product_name_',
 'ProductName,PageType,PageOrientation,PageWidth,PageHeight,Rows,Columns,LeftMargin,TopMargin,RowSeparation,ColumnSeparation',
 'SELECT ProductName, PageType, PageOrientation, PageWidth, PageHeight, Rows, Columns, LeftMargin, TopMargin, RowSeparation, ColumnSeparation FROM Products WHERE ProductName = :product_name_'),
('getRegionDataForProductName', 'product_name_',
 'ShapeType,XOffSet,YOffSet,Width,Height,EllipseWidth,EllipseHeight,CombineMode',
 'SELECT r.ShapeType, r.XOffSet, r.YOffSet, r.Width, r.Height, r.EllipseWidth, r.EllipseHeight, r.CombineMode FROM Regions r JOIN Products p ON p.ProductID = r.ProductID WHERE p.ProductName = :product_name_ ORDER BY r.RegionIndex'),
('qryGetGroupNameForCategoryAndProduct', 'category_name_,product_name_', 'GroupName',
 'SELECT g.GroupName FROM Groups g JOIN GroupCategories gc ON gc.GroupID = g.GroupID JOIN Categories c ON c.CategoryID = gc.CategoryID JOIN CategoryProducts cp ON cp.CategoryID = c.CategoryID JOIN Products p ON p.ProductID = cp.ProductID WHERE c.CategoryName = :category_name_ AND p.ProductName = :product_name_ ORDER BY g.GroupName'),
('qryGetGroupedCategoryProductForGroupAndCategory', 'group_name_,category_name_', 'GroupName,CategoryName',
 'SELECT g.GroupName, c.CategoryName FROM GroupCategories gc JOIN Groups g ON g.GroupID = gc.GroupID JOIN Categories c ON c.CategoryID = gc.CategoryID WHERE g.GroupName = :group_name_ AND c.CategoryName = :category_name_'),
('qryGetCategorizedProductForCategoryAndProduct', 'category_name_,product_name_', 'CategoryName,ProductName',
 'SELECT c.CategoryName, p.ProductName FROM CategoryProducts cp JOIN Categories c ON c.CategoryID = cp.CategoryID JOIN Products p ON p.ProductID = cp.ProductID WHERE c.CategoryName = :category_name_ AND p.ProductName = :product_name_'),
('getAllProductsForGroupName', 'group_name_', 'ProductName',
 'SELECT DISTINCT p.ProductName FROM Products p JOIN CategoryProducts cp ON cp.ProductID = p.ProductID JOIN GroupCategories gc ON gc.CategoryID = cp.CategoryID JOIN Groups g ON g.GroupID = gc.GroupID WHERE g.GroupName = :group_name_ ORDER BY p.ProductName'),
('getAllCategories', '', 'CategoryName',
 'SELECT CategoryName FROM Categories ORDER BY CategoryName'),
('getAllProducts', '', 'ProductName',
 'SELECT ProductName FROM Products ORDER BY ProductName'),
('getAllCategoriesForGroupName', 'group_name_', 'CategoryName',
 'SELECT c.CategoryName FROM Categories c JOIN GroupCategories gc ON gc.CategoryID = c.CategoryID JOIN Groups g ON g.GroupID = gc.GroupID WHERE g.GroupName = :group_name_ ORDER BY c.CategoryName'),
('getAllCategoriesNotInGroupName', 'group_name_', 'CategoryName',
 'SELECT c.CategoryName FROM Categories c WHERE NOT EXISTS (SELECT 1 FROM GroupCategories gc JOIN Groups g ON g.GroupID = gc.GroupID WHERE gc.CategoryID = c.CategoryID AND g.GroupName = :group_name_) ORDER BY c.CategoryName'),
('getProductsForCategoryName', 'category_name_', 'ProductName',
 'SELECT p.ProductName FROM Products p JOIN CategoryProducts cp ON cp.ProductID = p.ProductID JOIN Categories c ON c.CategoryID = cp.CategoryID WHERE c.CategoryName = :category_name_ ORDER BY p.ProductName'),
('getProductsNotInCategoryName', 'category_name_', 'ProductName',
 'SELECT p.ProductName FROM Products p WHERE NOT EXISTS (SELECT 1 FROM CategoryProducts cp JOIN Categories c ON c.CategoryID = cp.CategoryID WHERE cp.ProductID = p.ProductID AND c.CategoryName = :category_name_) ORDER BY p.ProductName'),
('qryGetListMapForSelectedCriteria', 'product_name_,category_name_,width_,height_,rows_,columns_,wild_character_,group_name_', 'CategoryName,ProductName',
 'SELECT c.CategoryName, p.ProductName FROM Groups g JOIN GroupCategories gc ON gc.GroupID = g.GroupID JOIN Categories c ON c.CategoryID = gc.CategoryID JOIN CategoryProducts cp ON cp.CategoryID = c.CategoryID JOIN Products p ON p.ProductID = cp.ProductID LEFT JOIN Regions r ON r.ProductID = p.ProductID AND r.RegionIndex = 1 WHERE g.GroupName = :group_name_ AND (:product_name_ = :wild_character_ OR p.ProductName LIKE :product_name_ ESCAPE ''\'') AND (:category_name_ = :wild_character_ OR c.CategoryName LIKE :category_name_ ESCAPE ''\'') AND (:width_ = :wild_character_ OR abs(r.Width - CAST(:width_ AS REAL)) < 0.0005) AND (:height_ = :wild_character_ OR abs(r.Height - CAST(:height_ AS REAL)) < 0.0005) AND (:rows_ = :wild_character_ OR p.Rows = CAST(:rows_ AS INTEGER)) AND (:columns_ = :wild_character_ OR p.Columns = CAST(:columns_ AS INTEGER)) ORDER BY c.CategoryName, p.ProductName'),
('qryUnassignedCategories', '', 'CategoryName',
 'SELECT c.CategoryName FROM Categories c WHERE NOT EXISTS (SELECT 1 FROM GroupCategories gc WHERE gc.CategoryID = c.CategoryID) ORDER BY c.CategoryName'),
('qryUnassignedProducts', '', 'ProductName',
 'SELECT p.ProductName FROM Products p WHERE NOT EXISTS (SELECT 1 FROM CategoryProducts cp WHERE cp.ProductID = p.ProductID) ORDER BY p.ProductName'),
('qryGetUnassignedProductListForSelectedCriteria', 'product_name_,category_name_,width_,height_,rows_,columns_,wild_character_', 'ProductName',
 'SELECT p.ProductName FROM Products p LEFT JOIN Regions r ON r.ProductID = p.ProductID AND r.RegionIndex = 1 WHERE NOT EXISTS (SELECT 1 FROM CategoryProducts cp WHERE cp.ProductID = p.ProductID) AND (:product_name_ = :wild_character_ OR p.ProductName LIKE :product_name_ ESCAPE ''\'') AND (:category_name_ = :wild_character_) AND (:width_ = :wild_character_ OR abs(r.Width - CAST(:width_ AS REAL)) < 0.0005) AND (:height_ = :wild_character_ OR abs(r.Height - CAST(:height_ AS REAL)) < 0.0005) AND (:rows_ = :wild_character_ OR p.Rows = CAST(:rows_ AS INTEGER)) AND (:columns_ = :wild_character_ OR p.Columns = CAST(:columns_ AS INTEGER)) ORDER BY p.ProductName'),
('insertGroup', 'group_name_,group_description_', '',
 'INSERT INTO Groups (GroupName, GroupDescription) VALUES (:group_name_, :group_description_)'),
('updateGroup', 'group_name_,new_group_name_,group_description_', '',
 'UPDATE Groups SET GroupName = :new_group_name_, GroupDescription = :group_description_ WHERE GroupName = :group_name_'),
('deleteGroup', 'group_name_', '',
 'DELETE FROM Groups WHERE GroupName = :group_name_'),
('insertCategory', 'category_name_,description_', '',
 'INSERT INTO Categories (CategoryName, Description) VALUES (:category_name_, :description_)'),
('updateCategory', 'category_name_,new_category_name_,description_', '',
 'UPDATE Categories SET CategoryName = :new_category_name_, Description = :description_ WHERE CategoryName = :category_name_'),
('deleteCategory', 'category_name_', '',
 'DELETE FROM Categories WHERE CategoryName = :category_name_'),
('insertProduct', 'product_name_,page_type_,page_orientation_,page_width_,page_height_,columns_,rows_,left_margin_,top_margin_,row_separation_,column_separation_', '',
 'INSERT INTO Products (ProductName, PageType, PageOrientation, PageWidth, PageHeight, Columns, Rows, LeftMargin, TopMargin, RowSeparation, ColumnSeparation) VALUES (:product_name_, :page_type_, :page_orientation_, :page_width_, :page_height_, :columns_, :rows_, :left_margin_, :top_margin_, :row_separation_, :column_separation_)'),
('updateProduct', 'new_product_name_,product_name_,page_type_,page_orientation_,page_width_,page_height_,columns_,rows_,left_margin_,top_margin_,row_separation_,column_separation_', '',
 'UPDATE Products SET ProductName = :new_product_name_, PageType = :page_type_, PageOrientation = :page_orientation_, PageWidth = :page_width_, PageHeight = :page_height_, Columns = :columns_, Rows = :rows_, LeftMargin = :left_margin_, TopMargin = :top_margin_, RowSeparation = :row_separation_, ColumnSeparation = :column_separation_ WHERE ProductName = :product_name_'),
('deleteProduct', 'product_name_', '',
 'DELETE FROM Products WHERE ProductName = :product_name_'),
('insertRegion', 'product_name_,region_index_,shape_type_,x_offset_,y_offset_,width_,height_,ellipse_width_,ellipse_height_,combine_mode_', '',
 'INSERT INTO Regions (ProductID, RegionIndex, ShapeType, XOffSet, YOffSet, Width, Height, EllipseWidth, EllipseHeight, CombineMode) SELECT ProductID, :region_index_, :shape_type_, :x_offset_, :y_offset_, :width_, :height_, :ellipse_width_, :ellipse_height_, :combine_mode_ FROM Products WHERE ProductName = :product_name_'),
('deleteRegionsForProduct', 'product_name_', '',
 'DELETE FROM Regions WHERE ProductID IN (SELECT ProductID FROM Products WHERE ProductName = :product_name_)'),
('insertGroupedCategories', 'group_name_,category_name_', '',
 'INSERT INTO GroupCategories (GroupID, CategoryID) SELECT g.GroupID, c.CategoryID FROM Groups g, Categories c WHERE g.GroupName = :group_name_ AND c.CategoryName = :category_name_'),
('deleteGroupedCategoriesForGroup', 'group_name_', '',
 'DELETE FROM GroupCategories WHERE GroupID IN (SELECT GroupID FROM Groups WHERE GroupName = :group_name_)'),
('deleteGroupedCategoriesForSelectedCategory', 'group_name_,category_name_', '',
 'DELETE FROM GroupCategories WHERE GroupID IN (SELECT GroupID FROM Groups WHERE GroupName = :group_name_) AND CategoryID IN (SELECT CategoryID FROM Categories WHERE CategoryName = :category_name_)'),
('insertCategorizedProduct', 'category_name_,product_name_', '',
 'INSERT INTO CategoryProducts (CategoryID, ProductID) SELECT c.CategoryID, p.ProductID FROM Categories c, Products p WHERE c.CategoryName = :category_name_ AND p.ProductName = :product_name_'),
('deleteCategorizedProductsForCategory', 'category_name_', '',
 'DELETE FROM CategoryProducts WHERE CategoryID IN (SELECT CategoryID FROM Categories WHERE CategoryName = :category_name_)'),
('deleteCategorizedProductsForSelectedProduct', 'category_name_,product_name_', '',
 'DELETE FROM CategoryProducts WHERE CategoryID IN (SELECT CategoryID FROM Categories WHERE CategoryName = :category_name_) AND ProductID IN (SELECT ProductID FROM Products WHERE ProductName = :product_name_)');

-- ---- the seed catalogue
-- Page types are the printer paper numbers (1 letter, 9 A4, 256 a size of its own);
-- orientation 1 portrait, 2 landscape. Region 1 is the label outline; a corner ellipse is
-- twice the published corner radius, as wide as it is high.

INSERT INTO Groups (GroupName, GroupDescription) VALUES
('ID Cards', 'Cards and badges of the card editions'),
('Labels', 'Sheet and roll labels of the label editions');

INSERT INTO Categories (CategoryName, Description) VALUES
('PVC Cards', 'Plastic cards of the standard sizes'),
('Paper Badges', 'Name badge sheets and inserts'),
('Report Sheets', 'Whole pages for reports and lists'),
('Custom Badges', 'Card and badge stock of your own'),
('Address Labels', 'Sheets of address and return address labels'),
('Shipping Labels', 'Sheets of shipping labels'),
('Round Labels', 'Sheets of round labels'),
('Full Sheet Labels', 'One label of the whole page'),
('Thermal Labels', 'Continuous roll labels for thermal printers'),
('Zebra', 'Roll labels of the label-designer edition'),
('Custom Labels', 'Label stock of your own');

INSERT INTO GroupCategories (GroupID, CategoryID)
SELECT g.GroupID, c.CategoryID FROM Groups g, Categories c WHERE
 (g.GroupName = 'ID Cards' AND c.CategoryName IN ('PVC Cards', 'Paper Badges', 'Report Sheets', 'Custom Badges'))
 OR (g.GroupName = 'Labels' AND c.CategoryName IN ('Address Labels', 'Shipping Labels', 'Round Labels',
     'Full Sheet Labels', 'Paper Badges', 'Thermal Labels', 'Zebra', 'Custom Labels'));

-- name, category, page type, orientation, page w, h, rows, columns, left, top, row gap, column gap,
-- label shape, label w, h, corner ellipse
CREATE TEMP TABLE Seed (
  ProductName TEXT, CategoryName TEXT, PageType INTEGER, PageOrientation INTEGER,
  PageWidth REAL, PageHeight REAL, Rows INTEGER, Columns INTEGER, LeftMargin REAL, TopMargin REAL,
  RowSeparation REAL, ColumnSeparation REAL, ShapeType INTEGER, Width REAL, Height REAL, Ellipse REAL);

INSERT INTO Seed VALUES
-- cards (ISO ID-1 and the larger card sizes), one card a page
('CR80 - Credit Card Size', 'PVC Cards', 256, 2, 3.375, 2.125, 1, 1, 0, 0, 0, 0, 0, 3.375, 2.125, 0.125),
('CR80 - Credit Card Size Portrait', 'PVC Cards', 256, 1, 2.125, 3.375, 1, 1, 0, 0, 0, 0, 0, 2.125, 3.375, 0.125),
('CR79 - 3.303 x 2.051 in.', 'PVC Cards', 256, 2, 3.303, 2.051, 1, 1, 0, 0, 0, 0, 0, 3.303, 2.051, 0.125),
('CR90 - 3.63 x 2.37 in.', 'PVC Cards', 256, 2, 3.63, 2.37, 1, 1, 0, 0, 0, 0, 0, 3.63, 2.37, 0.125),
('CR100 - 3.88 x 2.63 in.', 'PVC Cards', 256, 2, 3.88, 2.63, 1, 1, 0, 0, 0, 0, 0, 3.88, 2.63, 0.125),
-- name badges
('2-1/3 x 3-3/8 in. Name Badges - 8 per sheet', 'Paper Badges', 1, 1, 8.5, 11, 4, 2, 0.6875, 0.8333, 0, 0.375, 0, 3.375, 2.3333, 0.125),
('3 x 4 in. Name Badges - 6 per sheet', 'Paper Badges', 1, 1, 8.5, 11, 3, 2, 0.25, 1, 0, 0, 0, 4, 3, 0.125),
('4 x 3 in. Badge Insert', 'Paper Badges', 256, 2, 4, 3, 1, 1, 0, 0, 0, 0, 0, 4, 3, 0),
-- address and return address labels on letter sheets
('1 x 2-5/8 in. Address Labels - 30 per sheet', 'Address Labels', 1, 1, 8.5, 11, 10, 3, 0.1875, 0.5, 0, 0.125, 0, 2.625, 1, 0.125),
('1 x 4 in. Address Labels - 20 per sheet', 'Address Labels', 1, 1, 8.5, 11, 10, 2, 0.15625, 0.5, 0, 0.1875, 0, 4, 1, 0.125),
('1-1/3 x 4 in. Address Labels - 14 per sheet', 'Address Labels', 1, 1, 8.5, 11, 7, 2, 0.15625, 0.84375, 0, 0.1875, 0, 4, 1.3333, 0.125),
('1/2 x 1-3/4 in. Return Address Labels - 80 per sheet', 'Address Labels', 1, 1, 8.5, 11, 20, 4, 0.28125, 0.5, 0, 0.3125, 0, 1.75, 0.5, 0.125),
('38.1 x 63.5 mm Address Labels - 21 per A4 sheet', 'Address Labels', 9, 1, 8.2677, 11.6929, 7, 3, 0.2835, 0.5965, 0, 0.0984, 0, 2.5, 1.5, 0.125),
-- shipping labels on letter sheets
('2 x 4 in. Shipping Labels - 10 per sheet', 'Shipping Labels', 1, 1, 8.5, 11, 5, 2, 0.15625, 0.5, 0, 0.1875, 0, 4, 2, 0.125),
('3-1/3 x 4 in. Shipping Labels - 6 per sheet', 'Shipping Labels', 1, 1, 8.5, 11, 3, 2, 0.15625, 0.5, 0, 0.1875, 0, 4, 3.3333, 0.125),
('5-1/2 x 8-1/2 in. Shipping Labels - 2 per sheet', 'Shipping Labels', 1, 1, 8.5, 11, 2, 1, 0, 0, 0, 0, 0, 8.5, 5.5, 0),
-- round labels
('2-1/2 in. Round Labels - 12 per sheet', 'Round Labels', 1, 1, 8.5, 11, 4, 3, 0.3125, 0.5, 0, 0.1875, 2, 2.5, 2.5, 0),
('2 in. Round Labels - 20 per sheet', 'Round Labels', 1, 1, 8.5, 11, 5, 4, 0.25, 0.5, 0, 0, 2, 2, 2, 0),
-- whole pages
('8-1/2 x 11 in. Full Sheet Label', 'Full Sheet Labels', 1, 1, 8.5, 11, 1, 1, 0, 0, 0, 0, 0, 8.5, 11, 0),
('210 x 297 mm A4 Full Sheet Label', 'Full Sheet Labels', 9, 1, 8.2677, 11.6929, 1, 1, 0, 0, 0, 0, 0, 8.2677, 11.6929, 0),
-- continuous roll labels: one label a page
('2 x 1 in. Thermal Roll Label', 'Thermal Labels', 256, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0, 2, 1, 0.188),
('3 x 2 in. Thermal Roll Label', 'Thermal Labels', 256, 2, 3, 2, 1, 1, 0, 0, 0, 0, 0, 3, 2, 0.188),
('4 x 3 in. Thermal Roll Label', 'Thermal Labels', 256, 2, 4, 3, 1, 1, 0, 0, 0, 0, 0, 4, 3, 0.188),
('4 x 6 in. Thermal Roll Label', 'Thermal Labels', 256, 1, 4, 6, 1, 1, 0, 0, 0, 0, 0, 4, 6, 0.188),
('10000288', 'Zebra', 256, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0, 2, 1, 0.188);

INSERT INTO Products (ProductName, PageType, PageOrientation, PageWidth, PageHeight, Rows, Columns,
                      LeftMargin, TopMargin, RowSeparation, ColumnSeparation)
SELECT ProductName, PageType, PageOrientation, PageWidth, PageHeight, Rows, Columns,
       LeftMargin, TopMargin, RowSeparation, ColumnSeparation FROM Seed;

INSERT INTO Regions (ProductID, RegionIndex, ShapeType, XOffSet, YOffSet, Width, Height,
                     EllipseWidth, EllipseHeight, CombineMode)
SELECT p.ProductID, 1, s.ShapeType, 0, 0, s.Width, s.Height,
       CASE WHEN s.ShapeType = 0 THEN s.Ellipse ELSE 0.1 END,
       CASE WHEN s.ShapeType = 0 THEN s.Ellipse ELSE 0.1 END, 5
FROM Seed s JOIN Products p ON p.ProductName = s.ProductName;

INSERT INTO CategoryProducts (CategoryID, ProductID)
SELECT c.CategoryID, p.ProductID FROM Seed s JOIN Categories c ON c.CategoryName = s.CategoryName
JOIN Products p ON p.ProductName = s.ProductName;

-- Whole pages serve as report sheets too.
INSERT INTO CategoryProducts (CategoryID, ProductID)
SELECT c.CategoryID, p.ProductID FROM Categories c, Products p
WHERE c.CategoryName = 'Report Sheets' AND p.ProductName IN ('8-1/2 x 11 in. Full Sheet Label', '210 x 297 mm A4 Full Sheet Label');

-- A badge insert with a punched slot: the slot is cut out of the outline.
INSERT INTO Regions (ProductID, RegionIndex, ShapeType, XOffSet, YOffSet, Width, Height,
                     EllipseWidth, EllipseHeight, CombineMode)
SELECT ProductID, 2, 0, 1.75, 0.125, 0.5, 0.125, 0.125, 0.125, 4 FROM Products
WHERE ProductName = '4 x 3 in. Badge Insert';

DROP TABLE Seed;
COMMIT;
